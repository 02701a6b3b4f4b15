/*
 * Fills the pause popup each time its object is enabled and applies the player's choices when it
 * is disabled. OnEnable copies the clock and enemy texts, shows the mission goal and one random
 * game entry, then builds the weapon rack. The rack is the list `weapons` plus three indices into
 * it; the arrow buttons move the centre index and redraw, without touching the inventory. Resume
 * and menu set bClosing before switching the object off, and OnDisable reads that flag to decide
 * whether to restore time and equip the centre weapon.
 */
#include "game/screens/PauseManager.h"

#include <cstdio>

#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "engine/system/Application.h"
#include "engine/time/Time.h"
#include "game/core/BackButton.h"
#include "game/core/SceneManagement.h"
#include "game/flow/UIInformationManager.h"
#include "game/flow/UIManager.h"
#include "game/player/ILevelTimes.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {
// Labels are optional: an unset or destroyed one is skipped, so callers need no check of their
// own.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Alive()) t->text = text;
}
std::string TextOf(const engine::Ref<engine::Text>& label) {
    engine::Text* t = label.Alive();
    return t ? t->text : std::string();
}
// In C++ the remainder of a negative number is negative, so count is added and the remainder taken
// again. With 4 weapons, -1 gives (-1 + 4) % 4 = 3 and 4 gives 0. count must be above 0.
int Wrap(int index, int count) { return ((index % count) + count) % count; }
}  // namespace

void PauseManager::OnEnable() {
    BackButton::AddPopup(this);
    SetText(m_WeaponName, "");
    // Cleared on each opening, because an earlier resume leaves it true and OnDisable would then
    // treat any hiding as a resume.
    bClosing = false;
    // The texts are copied once, so they show the values at the moment of opening.
    if (UIInformationManager* info = UIInformationManager::Instance()) {
        SetText(m_TimeText, TextOf(info->m_TimerText));
        SetText(m_EnemyText, TextOf(info->m_EnemyText));
    }
    ShowMission();
    ShowOtherGame();
    if (!playerWeapons) playerWeapons = engine::FindObjectOfType<PlayerWeapons>();
    // Must come before BuildRack, which returns early without an inventory or usable weapons and
    // relies on the slots being blank and the indices being -1 by then.
    CleanRack();
    opened = true;
    BuildRack();
    if (indexCenter != -1)
        if (Weapon* mid = weapons[static_cast<size_t>(indexCenter)].Alive()) SetText(m_WeaponName, mid->gameObject()->name);
}

void PauseManager::ShowMission() {
    // Only a mission level has a goal; elsewhere (tutorial, survival) the line stays empty.
    int level = SceneManagement::LevelIndex();
    int minutes = 0, seconds = 0;
    ILevelTimes* times = ILevelTimes::instance();
    // TimeToBeat is asked only for level 1 and up, with a zero-based index: level 3 asks for entry
    // 2. The reward sprite below uses the same index.
    bool goal = level >= 1 && times && times->TimeToBeat(level - 1, minutes, seconds);
    if (!goal) {
        SetText(m_MissionText, "");
        if (engine::Image* reward = m_MissionRewardImage.Alive()) reward->SetEnabled(false);
        return;
    }
    // Two ints of up to 11 characters, the colon and the terminator need at most 24 bytes. 2
    // minutes and 5 seconds print as "2:05".
    char time[32];
    std::snprintf(time, sizeof time, "%d:%02d", minutes, seconds);
    SetText(m_MissionText, std::string("Finish mission within ") + time + " to win");
    if (engine::Image* reward = m_MissionRewardImage.Alive()) {
        reward->sprite = weaponReward.GetSprite(level - 1);
        reward->SetEnabled(true);
    }
}

void PauseManager::ShowOtherGame() {
    if (m_OtherGames.empty()) {
        // -1 marks that no entry is shown, which OpenOtherGameLink checks before indexing the
        // list.
        m_OtherGameIndex = -1;
        return;
    }
    m_OtherGameIndex = engine::Random::Range(0, static_cast<int>(m_OtherGames.size()));
    const OtherGamesButtonObj& entry = m_OtherGames[static_cast<size_t>(m_OtherGameIndex)];
    SetText(m_OtherGameNameField, entry.GameName);
    if (engine::Image* picture = m_OtherGameSpriteField.Alive())
        picture->sprite = entry.GameImage.empty() ? nullptr : engine::Sprite::Load(entry.GameImage);
}

void PauseManager::CleanRack() {
    for (WeaponSelectionObj* slot : {&LeftWeapon, &MidWeapon, &RightWeapon}) {
        SetText(slot->WeaponAmmo, "");
        if (engine::Image* image = slot->WeaponImg.Alive()) image->SetEnabled(false);
    }
    // All three are reset together, so no index from the last opening can point into the list that
    // BuildRack is about to refill.
    indexLeft = indexCenter = indexRight = -1;
}

// Collects the living, unlocked weapons other than Unarmed, in inventory order, and centres the
// rack on the active one. The indices refer to this list, not to the inventory's own.
void PauseManager::BuildRack() {
    weapons.clear();
    PlayerWeapons* inventory = playerWeapons.Alive();
    if (!inventory) return;
    for (const auto& ref : inventory->Weapons())
        if (Weapon* w = ref.Alive(); w && w->id != WeaponID::Unarmed && w->unlocked) weapons.push_back(ref);
    if (weapons.empty()) return;
    Weapon* active = inventory->activeWeapon.Alive();
    // The last weapon is the fallback centre when the active one is not in the list, for instance
    // when the player is unarmed.
    indexCenter = static_cast<int>(weapons.size()) - 1;
    for (size_t i = 0; i < weapons.size(); ++i)
        if (weapons[i].Alive() == active) indexCenter = static_cast<int>(i);
    Fill(MidWeapon, indexCenter);
    FillSides();
}

void PauseManager::FillSides() {
    int count = static_cast<int>(weapons.size());
    // A single weapon is shown in the middle only; the side slots stay blank with index -1.
    if (count <= 1) return;
    // The neighbours wrap round the ends. With 3 weapons and centre 0, left is 2 and right is 1;
    // with 2 weapons both sides show the same one.
    indexLeft = Wrap(indexCenter - 1, count);
    indexRight = Wrap(indexCenter + 1, count);
    Fill(LeftWeapon, indexLeft);
    Fill(RightWeapon, indexRight);
}

void PauseManager::Fill(WeaponSelectionObj& slot, int index) {
    Weapon* weapon = weapons[static_cast<size_t>(index)].Alive();
    if (!weapon) return;
    if (engine::Image* image = slot.WeaponImg.Alive()) {
        image->sprite = weapon->mySprite;
        // A weapon without a sprite hides the image, but its ammo line is still written, such as
        // "7/30".
        image->SetEnabled(static_cast<bool>(weapon->mySprite));
    }
    SetText(slot.WeaponAmmo, std::to_string(weapon->bulletsLeft) + "/" + std::to_string(weapon->ammo));
}

// Needs a valid indexCenter. Both arrow buttons ensure this by returning early unless the rack
// holds at least two weapons.
void PauseManager::Redraw() {
    Fill(MidWeapon, indexCenter);
    FillSides();
    Weapon* mid = weapons[static_cast<size_t>(indexCenter)].Alive();
    std::string name = mid ? mid->gameObject()->name : std::string();
    SetText(m_WeaponName, name == "Knife" ? "Machete" : name);
}

void PauseManager::LeftWeaponButton() {
    if (weapons.size() <= 1) return;
    indexCenter = Wrap(indexCenter - 1, static_cast<int>(weapons.size()));
    Redraw();
}

void PauseManager::RightWeaponButton() {
    if (weapons.size() <= 1) return;
    indexCenter = Wrap(indexCenter + 1, static_cast<int>(weapons.size()));
    Redraw();
}

void PauseManager::ClosePauseCanvas() {
    bClosing = true;
    gameObject()->SetActive(false);
}

void PauseManager::ReturnToMenu() {
    SceneManagement::Load("Menu");
    // Set before the object is switched off, so that OnDisable also resets a stopped clock on the
    // way to the menu.
    bClosing = true;
    gameObject()->SetActive(false);
}

// Leaves bClosing false, so OnDisable neither changes the time scale nor equips the centre weapon.
void PauseManager::RestartLevel() {
    // The reloaded level's player restores the time scale.
    gameObject()->SetActive(false);
    UIManager::LoadScene(SceneManagement::Name());
}

void PauseManager::OnDisable() {
    BackButton::RemovePopup(this);
    if (bClosing) {
        // Only a fully stopped clock is restarted; any other scale, such as 0.5, is kept.
        if (engine::Time::timeScale() == 0.0f) engine::Time::SetTimeScale(1.0f);
        PlayerWeapons* inventory = playerWeapons.Alive();
        Weapon* mid = indexCenter != -1 ? weapons[static_cast<size_t>(indexCenter)].Alive() : nullptr;
        // The rack's choice reaches the inventory here, and only if it differs from the weapon in
        // hand.
        if (inventory && mid && mid->id != inventory->currentWeaponID) inventory->SelectWeapon(mid->id);
    }
    opened = false;
}

void PauseManager::OpenOtherGameLink() {
    // Sent before the index check, so a click is counted even when there is no entry to open.
    engine::Analytics::CustomEvent("ClickOtherGame");
    if (m_OtherGameIndex < 0 || m_OtherGameIndex >= static_cast<int>(m_OtherGames.size())) return;
    engine::Application::OpenURL(m_OtherGames[static_cast<size_t>(m_OtherGameIndex)].GameLink);
}

// The flags, the indices and the weapon list are not registered; OnEnable sets them afresh on each
// opening.
void PauseManager::Describe(engine::TypeBuilder<PauseManager>& t) {
    t.Field("m_TimeText", &PauseManager::m_TimeText)
        .Field("m_EnemyText", &PauseManager::m_EnemyText)
        .Field("m_MissionText", &PauseManager::m_MissionText)
        .Field("m_MissionRewardImage", &PauseManager::m_MissionRewardImage)
        .Field("m_WeaponName", &PauseManager::m_WeaponName)
        .Field("m_OtherGameNameField", &PauseManager::m_OtherGameNameField)
        .Field("m_OtherGameSpriteField", &PauseManager::m_OtherGameSpriteField)
        .Field("m_OtherGames", &PauseManager::m_OtherGames)
        .Field("LeftWeapon", &PauseManager::LeftWeapon)
        .Field("MidWeapon", &PauseManager::MidWeapon)
        .Field("RightWeapon", &PauseManager::RightWeapon)
        .Field("playerWeapons", &PauseManager::playerWeapons)
        .Field("weaponReward", &PauseManager::weaponReward)
        .Method("LeftWeaponButton", &PauseManager::LeftWeaponButton)
        .Method("RightWeaponButton", &PauseManager::RightWeaponButton)
        .Method("RestartLevel", &PauseManager::RestartLevel)
        .Method("ReturnToMenu", &PauseManager::ReturnToMenu)
        .Method("ClosePauseCanvas", &PauseManager::ClosePauseCanvas)
        .Method("OpenOtherGameLink", &PauseManager::OpenOtherGameLink);
}

}  // namespace game
