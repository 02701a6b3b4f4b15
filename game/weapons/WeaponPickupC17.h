#pragma once
#include "game/weapons/WeaponPickup.h"

namespace game {

/// The newer weapon pickup: also taken by shooting it; it adds the weapon without the carrying
/// limit and brings it up only when the player holds nothing.
class WeaponPickupC17 : public WeaponPickup {
    VANTREL_TYPE(WeaponPickupC17, WeaponPickup)

    static void Describe(engine::TypeBuilder<WeaponPickupC17>&) {}

protected:
    bool Newer() const override { return true; }
};

}  // namespace game
