/*
 * Copies an older pickup's weapon number and remove-on-use flag out of the component and back.
 */
#pragma once
#include "game/devtools/ProxyOf.h"
#include "game/weapons/WeaponPickup.h"

namespace game {

/// The older weapon pickup: weapon slot and whether it goes once used.
class WeaponPickupProxy : public ProxyOf<WeaponPickupProxy, WeaponPickup> {
public:
    static constexpr const char* kClassName = "WeaponPickupProxy";

    // A plain int copied as it is, so code that fills the proxy by hand must give a number the
    // pickup understands; left alone it is 0.
    int weaponNumber = 0;
    bool removeOnUse = false;

    static auto Fields() {
        return std::make_tuple(std::pair{"weaponNumber", &WeaponPickupProxy::weaponNumber},
                               std::pair{"removeOnUse", &WeaponPickupProxy::removeOnUse});
    }
    void Capture(WeaponPickup& c) {
        weaponNumber = c.weaponNumber;
        removeOnUse = c.removeOnUse;
    }
    void Paste(WeaponPickup& c) const {
        c.weaponNumber = weaponNumber;
        c.removeOnUse = removeOnUse;
    }
};

}  // namespace game
