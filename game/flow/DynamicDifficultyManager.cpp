/*
 * Each of the three difficulties keeps its own range, and the selected pair is turned into an
 * index into a table of nine factors. Selecting, clearing a level and dying change the pair and
 * then call UpdateIndex, and the getters read the table at that index. Awake must run before a
 * factor is read, because the table starts as zeros. A fall caused by deaths is also announced to
 * the enemies, while a rise is not.
 */
#include "game/flow/DynamicDifficultyManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"
#include "game/enemies/base/Enemy.h"
#include "game/enemies/spawning/EnemyManager.h"

namespace game {

void DynamicDifficultyManager::Awake() {
    // A later object does not register while the first is set, though it still fills its own
    // table.
    if (!instance) {
        instance = engine::Ref<DynamicDifficultyManager>(this);
        Locator::Add(this, false);
        IDifficultyService::Offer(this);
    }
    m_EasySetting = m_MediumSetting = m_HardSetting = DifficultyRange::medium;
    // Filled outward from the middle in single precision, as the enemies' factors are compared.
    m_DifficultyLevels[4] = 1.0f;
    // Each entry builds on its neighbour nearer the middle, so the loops run outward. A step of
    // 0.1 gives about 0.6 at index 0 and 1.4 at index 8.
    for (int i = 3; i >= 0; --i) m_DifficultyLevels[i] = m_DifficultyLevels[i + 1] - m_Increment;
    for (int i = 5; i < 9; ++i) m_DifficultyLevels[i] = m_DifficultyLevels[i - 1] + m_Increment;
    m_DifficultySetting = DifficultyRange::medium;
    m_DifficultyIndex = 4;
}

DynamicDifficultyManager::DifficultyRange& DynamicDifficultyManager::RangeOf(DifficultyRange difficulty) {
    switch (difficulty) {
        case DifficultyRange::easy: return m_EasySetting;
        case DifficultyRange::hard: return m_HardSetting;
        default: return m_MediumSetting;
    }
}

int& DynamicDifficultyManager::DeathsOf(DifficultyRange difficulty) {
    switch (difficulty) {
        case DifficultyRange::easy: return m_EasyDeaths;
        case DifficultyRange::hard: return m_HardDeaths;
        default: return m_MediumDeaths;
    }
}

void DynamicDifficultyManager::UpdateIndex() {
    // Three entries per difficulty: hard (2) at range easy (0) gives 3 * 2 + 0 = 6, and easy at
    // range hard gives 2. The result stays within 0 to 8.
    m_DifficultyIndex = 3 * static_cast<int>(m_DifficultySetting) + static_cast<int>(RangeOf(m_DifficultySetting));
}

void DynamicDifficultyManager::DifficultySelected(int difficulty) {
    if (difficulty < 0 || difficulty > 2) return;
    // The range reached earlier at this difficulty is kept, so returning to it resumes where it
    // stood.
    m_DifficultySetting = static_cast<DifficultyRange>(difficulty);
    UpdateIndex();
}

float DynamicDifficultyManager::GetPreviousDifficulty() {
    return m_DifficultyLevels[static_cast<size_t>(std::min(m_DifficultyIndex + 1, 8))];
}

void DynamicDifficultyManager::IncrementDifficulty() {
    DifficultyRange& range = RangeOf(m_DifficultySetting);
    if (range != DifficultyRange::hard) range = static_cast<DifficultyRange>(static_cast<int>(range) + 1);
    UpdateIndex();
}

void DynamicDifficultyManager::IncrementDeath() {
    int& deaths = DeathsOf(m_DifficultySetting);
    ++deaths;
    // With the default of 3, the first two deaths only count and the third lowers the range.
    if (deaths < m_TimesToDieToLower) return;
    DifficultyRange& range = RangeOf(m_DifficultySetting);
    // At the lowest range the count keeps growing, so the next death after a rise lowers it again.
    if (range == DifficultyRange::easy) return;
    deaths = 0;
    range = static_cast<DifficultyRange>(static_cast<int>(range) - 1);
    // The index must be updated before the message goes out, so that an enemy answering it reads
    // the lowered factor from GetDifficulty and the former one from GetPreviousDifficulty.
    UpdateIndex();
    SendRecalculate();
}

void DynamicDifficultyManager::StartDifficulties() {
    // Only the ranges go back to medium; the selected difficulty and the death counts stay as they
    // are.
    m_EasySetting = m_MediumSetting = m_HardSetting = DifficultyRange::medium;
    UpdateIndex();
}

void DynamicDifficultyManager::SendRecalculate() {
    EnemyManager* manager = Locator::Get<EnemyManager>();
    if (!manager) return;
    // A copy of the list: an answer may destroy an enemy.
    std::vector<engine::Ref<Enemy>> enemies = manager->Enemies();
    for (auto& ref : enemies)
        if (Enemy* enemy = ref.Alive()) enemy->gameObject()->SendMessage("RecalculateDifficulty");
}

void DynamicDifficultyManager::Describe(engine::TypeBuilder<DynamicDifficultyManager>& t) {
    t.Field("m_Increment", &DynamicDifficultyManager::m_Increment)
        .Field("m_TimesToDieToLower", &DynamicDifficultyManager::m_TimesToDieToLower)
        .Method("IncrementDifficulty", &DynamicDifficultyManager::IncrementDifficulty)
        .Method("IncrementDeath", &DynamicDifficultyManager::IncrementDeath)
        .Method("DifficultySelected", &DynamicDifficultyManager::DifficultySelected);
}

}  // namespace game
