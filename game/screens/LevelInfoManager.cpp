/*
 * Fills the mission panel from the list slot that a platform number and the current map select.
 * One slot index is used for the name, the enemy count, the time to beat and the weapon reward, so
 * those lists must share the same order. Each widget is looked up just before it is written, and a
 * missing one is skipped while the rest are still filled.
 */
#include "game/screens/LevelInfoManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/Data.h"
#include "game/flow/TimeManager.h"
#include "game/weapons/PlayerWeaponSettings.h"

namespace game {

namespace {
// Gives null for an index outside the list, so lists shorter than the level count are allowed and
// the caller picks its own fallback.
template <typename T>
const T* At(const std::vector<T>& list, int k) {
    return k >= 0 && k < static_cast<int>(list.size()) ? &list[static_cast<size_t>(k)] : nullptr;
}
}  // namespace

void LevelInfoManager::SetInfo(int platform, bool isLocked) {
    TimeManager* times = TimeManager::Instance();
    if (!times) {
        engine::Log::Info("<Color=blue>You need to run from menu level</Color>", this);
        return;
    }
    // The platform is stored before the slot is checked, so an invalid one changes this field but
    // leaves the panel's texts as they were.
    level = platform;
    // Platforms count from 1 and slots from 0, with the second map's six slots after the first
    // map's. Platform 3 is slot 2 on the first map and slot 8 on the second.
    int k = isSecondScreen ? platform + 5 : platform - 1;
    if (!TimeManager::ValidSlot(k)) return;
    const std::string* name = At(levelsNameList, k);
    std::string levelName = name ? *name : "Level " + std::to_string(k + 1);
    if (engine::Text* t = levelNameTxt.Alive()) t->text = levelName;
    if (engine::Text* t = missionDescriptionTxt.Alive())
        t->text = "Defeat " + std::to_string(TimeManager::Enemies(k)) + " enemies";
    int minutes = 0, seconds = 0;
    times->TimeToBeat(k, minutes, seconds);
    if (engine::Text* t = permanentWeaponTxt.Alive())
        t->text = "Finish the mission within " + std::to_string(minutes) + ":" +
                  (seconds == 0 ? std::string("00") : std::to_string(seconds)) +
                  " minutes and get this permanent weapon.";
    // The reward stays null when the settings are missing or their list is too short. The weapon
    // then counts as not owned and the locked picture is used.
    const WeaponID* reward = nullptr;
    if (PlayerWeaponSettings* settings = playerWeaponSettings.Alive()) reward = At(settings->unlockables, k);
    bool owned = reward && Data::WeaponUnlocked(*reward);
    const auto* sprite = At(owned ? unlockedWeaponsSprites : lockedWeaponsSprites, k);
    if (engine::Image* image = permanentWeaponImg.Alive(); image && sprite) image->sprite = *sprite;
    if (engine::GameObject* row = difficulty.Alive()) row->SetActive(!isLocked);
    if (engine::GameObject* start = nextBtn.Alive()) start->SetActive(!isLocked);
    // This runs after the name was written above and replaces it, for example "Level 4" becomes
    // "Level 4 - Locked".
    if (isLocked)
        if (engine::Text* t = levelNameTxt.Alive()) t->text = levelName + " - Locked";
}

void LevelInfoManager::Describe(engine::TypeBuilder<LevelInfoManager>& t) {
    t.Field("playerWeaponSettings", &LevelInfoManager::playerWeaponSettings)
        .Field("levelNameTxt", &LevelInfoManager::levelNameTxt)
        .Field("missionDescriptionTxt", &LevelInfoManager::missionDescriptionTxt)
        .Field("permanentWeaponTxt", &LevelInfoManager::permanentWeaponTxt)
        .Field("levelsNameList", &LevelInfoManager::levelsNameList)
        .Field("permanentWeaponImg", &LevelInfoManager::permanentWeaponImg)
        .Field("difficulty", &LevelInfoManager::difficulty)
        .Field("nextBtn", &LevelInfoManager::nextBtn);
}

}  // namespace game
