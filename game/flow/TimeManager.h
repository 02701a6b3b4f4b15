#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/WeaponID.h"
#include "game/player/ILevelTimes.h"

namespace game {

/// The per-level targets of the twelve mission slots (slot = level number - 1): time to beat,
/// enemies to defeat and the permanent-weapon reward, and the finished run's time. The first
/// copy created while none is alive is the instance.
class TimeManager : public engine::MonoBehaviour, public ILevelTimes {
    VANTREL_TYPE(TimeManager, engine::MonoBehaviour)

    static constexpr int kSlots = 12;

    static inline engine::Ref<TimeManager> instance;
    static TimeManager* Instance() { return instance.Alive(); }

    std::vector<int> m_MinutesToBeat = std::vector<int>(kSlots, 0);
    std::vector<int> m_SecondsToBeat = std::vector<int>(kSlots, 0);
    std::vector<int> m_EnemiesInLevel = std::vector<int>(kSlots, 0);
    std::vector<WeaponID> unlockableWeapon = std::vector<WeaponID>(kSlots, WeaponID::Unarmed);
    int m_LevelIndex = 0;
    int m_MinutesToTest = 0, m_SecondsToTest = 0;

    // The player's clock reads and writes the slot and its target through these.
    void SetLevelIndex(int slot) override { m_LevelIndex = slot; }
    int LevelIndex() override { return m_LevelIndex; }
    bool TimeToBeat(int slot, int& minutes, int& seconds) override;
    bool SetTimeToBeat(int slot, int minutes, int seconds) override;
    /// Logs "Index: {0}, id: {1}"; a slot outside the table is logged as an error and ignored.
    void SetWeaponWonID(int index, WeaponID id) override;

    void SetMinutes(int index, int value);
    void SetSeconds(int index, int value);
    void SetEnemies(int index, int value);
    /// Strictly within the target of slot m_LevelIndex; false in the tutorial.
    bool CompletedInTime() const;

    /// "m:ss" of the slot's target; "0:00" for a slot outside the table or without an instance.
    static std::string FormatTimeRequire(int slot);
    /// Enemies of the slot; 0 outside the table or without an instance.
    static int Enemies(int slot);
    static bool ValidSlot(int slot) { return slot >= 0 && slot < kSlots; }

    static void Describe(engine::TypeBuilder<TimeManager>& t);

private:
    void Awake() override;
    static int Read(const std::vector<int>& table, int slot);
};

}  // namespace game
