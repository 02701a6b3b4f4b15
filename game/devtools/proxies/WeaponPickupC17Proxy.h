/*
 * Records which weapon a pickup holds, as a WeaponID, with its remove-on-use flag, and writes both
 * to another pickup.
 */
#pragma once
#include "game/core/WeaponID.h"
#include "game/devtools/ProxyOf.h"
#include "game/weapons/WeaponPickupC17.h"

namespace game {

/// The weapon pickup: the weapon and whether it goes once used.
class WeaponPickupC17Proxy : public ProxyOf<WeaponPickupC17Proxy, WeaponPickupC17> {
public:
    static constexpr const char* kClassName = "WeaponPickupC17Proxy";

    // The typed ID sets this apart from WeaponPickupProxy, whose weapon is a plain int. A proxy
    // pasted unfilled makes the pickup's weapon Unarmed.
    WeaponID weaponID = WeaponID::Unarmed;
    bool removeOnUse = false;

    static auto Fields() {
        return std::make_tuple(std::pair{"weaponID", &WeaponPickupC17Proxy::weaponID},
                               std::pair{"removeOnUse", &WeaponPickupC17Proxy::removeOnUse});
    }
    void Capture(WeaponPickupC17& c) {
        weaponID = c.weaponID;
        removeOnUse = c.removeOnUse;
    }
    void Paste(WeaponPickupC17& c) const {
        c.weaponID = weaponID;
        c.removeOnUse = removeOnUse;
    }
};

}  // namespace game
