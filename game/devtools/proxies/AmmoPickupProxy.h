#pragma once
#include "game/devtools/ProxyOf.h"
#include "game/weapons/AmmoPickup.h"

namespace game {

/// The older ammunition pickup: weapon slot and rounds.
class AmmoPickupProxy : public ProxyOf<AmmoPickupProxy, AmmoPickup> {
public:
    static constexpr const char* kClassName = "AmmoPickupProxy";

    int weaponNumber = 0;
    int ammoToAdd = 1;

    static auto Fields() {
        return std::make_tuple(std::pair{"weaponNumber", &AmmoPickupProxy::weaponNumber},
                               std::pair{"ammoToAdd", &AmmoPickupProxy::ammoToAdd});
    }
    void Capture(AmmoPickup& c) {
        weaponNumber = c.weaponNumber;
        ammoToAdd = c.ammoToAdd;
    }
    void Paste(AmmoPickup& c) const {
        c.weaponNumber = weaponNumber;
        c.ammoToAdd = ammoToAdd;
    }
};

}  // namespace game
