/*
 * Refills the player's active weapon when the reward is called for. RewardAmmo finds the weapon
 * holder, picks the active weapon among its children, and sets its reserve to what RefillAmount
 * works out from the clip size and an optional clips percentage.
 */
#include "game/online/EarnAmmoScript.h"

#include "engine/core/Log.h"
#include "engine/scene/Finds.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "game/weapons/IBalanceSettings.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

namespace game {

// A one-round clip gets 4 whatever the percentage. A null percentage means no setting exists and
// gives one clip, which is different from a percentage of 0.
int EarnAmmoScript::RefillAmount(int bulletsPerClip, const float* clipsPercent) {
    if (bulletsPerClip == 1) return 4;
    if (!clipsPercent) return bulletsPerClip;
    return IBalanceSettings::WithShare(bulletsPerClip, *clipsPercent);
}

void EarnAmmoScript::RewardAmmo() {
    // The locator is asked first; the scene search is only the fallback.
    PlayerWeapons* holder = Locator::Get<PlayerWeapons>();
    if (!holder) holder = engine::FindObjectOfType<PlayerWeapons>();
    if (!holder) {
        engine::Log::Error("EarnAmmoScript: no weapon holder to refill", this);
        return;
    }
    m_WeaponList = engine::Ref<engine::GameObject>(holder->gameObject());
    if (!launchController) launchController = engine::Ref<LaunchController>(Locator::Get<LaunchController>());
    Weapon* chosen = nullptr;
    engine::Transform* list = holder->transform();
    for (int i = 0, n = list->childCount(); i < n; ++i) {
        engine::GameObject* child = list->GetChild(i)->gameObject();
        // Inactive children are the weapons not in use. The loop does not stop at a match, so with
        // several active the last one in child order is chosen.
        if (!child->activeSelf()) continue;
        if (Weapon* w = child->GetComponent<Weapon>()) chosen = w;
    }
    // With no active weapon nothing is refilled, and m_WeaponToReward keeps its earlier value.
    if (!chosen) return;
    m_WeaponToReward = engine::Ref<Weapon>(chosen);
    // A hook installed by a test wins; otherwise the downloaded settings, when there are any.
    IBalanceSettings* balance = IBalanceSettings::instance();
    float percent = clipsPercentage ? clipsPercentage() : balance ? balance->GetNumberOfClips() : 0.0f;
    // The reserve is set, not added to. The 0.0 placeholder is never used as a percentage, since
    // null is passed when neither source exists.
    chosen->ammo = RefillAmount(chosen->bulletsPerClip, clipsPercentage || balance ? &percent : nullptr);
}

}  // namespace game
