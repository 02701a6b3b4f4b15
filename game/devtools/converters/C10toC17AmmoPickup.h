#pragma once
#include "game/devtools/ConversionSteps.h"
#include "game/devtools/proxies/AmmoPickupC17Proxy.h"
#include "game/devtools/proxies/AmmoPickupProxy.h"

namespace game {

/// The older ammunition pickup onto the pickup that names its weapon.
class C10toC17AmmoPickup {
public:
    static GameObjectProxy& ConvertC10ToC17AmmoPickup(const GameObjectProxy& source,
                                                      GameObjectProxy& target) {
        using S = ConversionSteps;
        S::Begin(source, target);
        S::Carry(source, target, 0);
        if (const auto* old = S::Source<AmmoPickupProxy>(source, 2))
            if (auto* ammo = S::Target<AmmoPickupC17Proxy>(target, 3)) {
                S::WeaponFromNumber(old->weaponNumber, ammo->weaponID, source.name);
                ammo->ammoToAdd = old->ammoToAdd;
            }
        return target;
    }
};

}  // namespace game
