/*
 * Keeps target tables with one entry per level slot and tells whether a run beat its target. Awake
 * pads the tables to full length and claims the shared instance. The minute, second and enemy
 * setters write through Store and the lookups read through Read; both check the slot, so a bad
 * index changes nothing and reads as 0. The static queries go through the instance and fall back
 * to 0 without one.
 */
#include "game/flow/TimeManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/SceneManagement.h"

namespace game {

namespace {
// Grows a short table before writing, so a setter also works before Awake has padded it.
void Store(std::vector<int>& table, int index, int value) {
    if (!TimeManager::ValidSlot(index)) return;
    if (table.size() < static_cast<size_t>(TimeManager::kSlots)) table.resize(TimeManager::kSlots, 0);
    table[static_cast<size_t>(index)] = value;
}
}  // namespace

void TimeManager::Awake() {
    // Scene data may give shorter tables; every slot must be readable.
    for (auto* table : {&m_MinutesToBeat, &m_SecondsToBeat, &m_EnemiesInLevel})
        if (table->size() < static_cast<size_t>(kSlots)) table->resize(kSlots, 0);
    // SetWeaponWonID checks only the slot's range before indexing, so it relies on this table
    // having its full length.
    if (unlockableWeapon.size() < static_cast<size_t>(kSlots)) unlockableWeapon.resize(kSlots, WeaponID::Unarmed);
    // A later copy has padded its own tables by now but neither replaces the living instance nor
    // offers itself.
    if (instance) return;
    instance = engine::Ref<TimeManager>(this);
    ILevelTimes::Offer(this);
}

int TimeManager::Read(const std::vector<int>& table, int slot) {
    if (!ValidSlot(slot) || slot >= static_cast<int>(table.size())) return 0;
    return table[static_cast<size_t>(slot)];
}

// On false, minutes and seconds keep the caller's values.
bool TimeManager::TimeToBeat(int slot, int& minutes, int& seconds) {
    if (!ValidSlot(slot)) return false;
    minutes = Read(m_MinutesToBeat, slot);
    seconds = Read(m_SecondsToBeat, slot);
    return true;
}

bool TimeManager::SetTimeToBeat(int slot, int minutes, int seconds) {
    if (!ValidSlot(slot)) return false;
    SetMinutes(slot, minutes);
    SetSeconds(slot, seconds);
    return true;
}

void TimeManager::SetWeaponWonID(int index, WeaponID id) {
    engine::Log::Info(engine::Fmt::Format("Index: {0}, id: {1}", index, WeaponIDName(id)), this);
    if (!ValidSlot(index)) {
        engine::Log::Error(engine::Fmt::Format("TimeManager: no level slot {0} for a permanent weapon", index), this);
        return;
    }
    unlockableWeapon[static_cast<size_t>(index)] = id;
}

void TimeManager::SetMinutes(int index, int value) { Store(m_MinutesToBeat, index, value); }
void TimeManager::SetSeconds(int index, int value) { Store(m_SecondsToBeat, index, value); }
void TimeManager::SetEnemies(int index, int value) { Store(m_EnemiesInLevel, index, value); }

bool TimeManager::CompletedInTime() const {
    if (SceneManagement::IsTutorial()) return false;
    int minutes = Read(m_MinutesToBeat, m_LevelIndex), seconds = Read(m_SecondsToBeat, m_LevelIndex);
    // Seconds count only when the minutes tie: against a target of 2:30, a run of 2:29 passes and
    // one of 2:30 does not.
    return m_MinutesToTest < minutes || (m_MinutesToTest == minutes && m_SecondsToTest < seconds);
}

std::string TimeManager::FormatTimeRequire(int slot) {
    TimeManager* times = Instance();
    int minutes = times ? Read(times->m_MinutesToBeat, slot) : 0;
    int seconds = times ? Read(times->m_SecondsToBeat, slot) : 0;
    // The pattern supplies the leading zero: 1 and 5 give "1:05", 1 and 45 give "1:45".
    return engine::Fmt::Format(seconds < 10 ? "{0}:0{1}" : "{0}:{1}", minutes, seconds);
}

int TimeManager::Enemies(int slot) {
    TimeManager* times = Instance();
    return times ? Read(times->m_EnemiesInLevel, slot) : 0;
}

void TimeManager::Describe(engine::TypeBuilder<TimeManager>& t) {
    t.Field("m_MinutesToBeat", &TimeManager::m_MinutesToBeat)
        .Field("m_SecondsToBeat", &TimeManager::m_SecondsToBeat)
        .Field("m_EnemiesInLevel", &TimeManager::m_EnemiesInLevel)
        .Field("m_LevelIndex", &TimeManager::m_LevelIndex);
}

}  // namespace game
