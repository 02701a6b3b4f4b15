/*
 * Goes from a level to its award in the settings, then to the element with that weapon id, whose
 * picture depends on current ownership.
 */
#include "game/screens/UIWeaponReward.h"

#include "game/core/Data.h"

namespace game {

engine::Sprite* UIWeaponReward::Element::GetSprite() const {
    return Data::WeaponUnlocked(id) ? sprUnlock.Alive() : sprLock.Alive();
}

UIWeaponReward::Element UIWeaponReward::GetElement(int level) const {
    PlayerWeaponSettings* asset = settings.Alive();
    // Outside the mission levels there is no award to look up.
    if (!asset || level < 0 || level >= static_cast<int>(asset->unlockables.size())) return {};
    WeaponID award = asset->unlockables[static_cast<size_t>(level)];
    // The first match wins if an id occurs twice, and the caller gets a copy.
    for (const Element& e : element)
        if (e.id == award) return e;
    return {};
}

engine::Sprite* UIWeaponReward::GetSprite(int level) const { return GetElement(level).GetSprite(); }

// Pairs by position up to the shorter list: three ids for two elements drop the third.
void UIWeaponReward::SetWeaponsID(const std::vector<WeaponID>& ids) {
    for (size_t i = 0; i < ids.size() && i < element.size(); ++i) element[i].id = ids[i];
}

}  // namespace game
