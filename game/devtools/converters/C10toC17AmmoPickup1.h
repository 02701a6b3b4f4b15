#pragma once
#include "game/devtools/ConversionSteps.h"
#include "game/devtools/proxies/AmmoPickupC17Proxy.h"
#include "game/devtools/proxies/AmmoPickupProxy.h"

namespace game {

/// The same as the plain ammunition conversion, on the second pickup style.
class C10toC17AmmoPickup1 {
public:
    static GameObjectProxy& ConvertC10ToC17AmmoPickup1(const GameObjectProxy& source,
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
