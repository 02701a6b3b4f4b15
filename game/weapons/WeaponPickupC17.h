#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/WeaponID.h"

namespace game {

/// A weapon lying in the level. This holds what the player's use probe reads of it; the pick-up
/// itself comes with the pickups' own behaviour.
class WeaponPickupC17 : public engine::MonoBehaviour {
    VANTREL_TYPE(WeaponPickupC17, engine::MonoBehaviour)

    WeaponID weaponID = WeaponID::Unarmed;
    /// The pickup disappears when used.
    bool removeOnUse = true;

    static void Describe(engine::TypeBuilder<WeaponPickupC17>& t) {
        t.Field("weaponID", &WeaponPickupC17::weaponID).Field("removeOnUse", &WeaponPickupC17::removeOnUse);
    }
};

}  // namespace game
