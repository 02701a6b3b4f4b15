#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/weapons/IDifficultyService.h"

namespace game {

/// The run's dynamic difficulty: the chosen difficulty and, within each, a range that rises on a
/// cleared level and falls after a number of deaths. Together they pick one of nine enemy-strength
/// factors. Nothing is stored: every start of the application begins at medium/medium.
class DynamicDifficultyManager : public engine::MonoBehaviour, public IDifficultyService {
    VANTREL_TYPE(DynamicDifficultyManager, engine::MonoBehaviour)

    enum class DifficultyRange { easy = 0, medium = 1, hard = 2 };

    static inline engine::Ref<DynamicDifficultyManager> instance;
    static DynamicDifficultyManager* Instance() { return instance.Alive(); }

    /// Step between neighbouring factors; below 0.25 keeps every factor positive.
    float m_Increment = 0.1f;
    std::array<float, 9> m_DifficultyLevels{};
    DifficultyRange m_DifficultySetting = DifficultyRange::medium;
    DifficultyRange m_EasySetting = DifficultyRange::medium;
    DifficultyRange m_MediumSetting = DifficultyRange::medium;
    DifficultyRange m_HardSetting = DifficultyRange::medium;
    int m_TimesToDieToLower = 3;
    int m_EasyDeaths = 0, m_MediumDeaths = 0, m_HardDeaths = 0;
    int m_DifficultyIndex = 4;

    /// 0, 1 or 2; any other value changes nothing.
    void DifficultySelected(int difficulty);
    float GetDifficulty() override { return m_DifficultyLevels[static_cast<size_t>(m_DifficultyIndex)]; }
    /// The factor before the last one-step fall; the index is at most 7 after a fall, and the
    /// top entry itself is returned at index 8 rather than reading past the table.
    float GetPreviousDifficulty() override;
    int GetDifficultyHighlight() const { return static_cast<int>(m_DifficultySetting); }
    /// One step up for the selected difficulty's range (a cleared level).
    void IncrementDifficulty();
    /// One death at the selected difficulty; lowers its range once enough deaths are counted.
    void IncrementDeath() override;
    void StartDifficulties();

    static void Describe(engine::TypeBuilder<DynamicDifficultyManager>& t);

private:
    void Awake() override;
    DifficultyRange& RangeOf(DifficultyRange difficulty);
    int& DeathsOf(DifficultyRange difficulty);
    void UpdateIndex();
    /// Tells the live enemies the factor has fallen.
    void SendRecalculate();
};

}  // namespace game

VANTREL_ENUM_NAMES(game::DynamicDifficultyManager::DifficultyRange, {0, "easy"}, {1, "medium"}, {2, "hard"})
