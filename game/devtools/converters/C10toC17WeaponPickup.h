#pragma once
#include "game/devtools/ConversionSteps.h"
#include "game/devtools/proxies/WeaponPickupC17Proxy.h"
#include "game/devtools/proxies/WeaponPickupProxy.h"

namespace game {

/// The older weapon pickup onto the pickup that names its weapon.
class C10toC17WeaponPickup {
public:
    static GameObjectProxy& ConvertC10ToC17WeaponPickup(const GameObjectProxy& source,
                                                        GameObjectProxy& target) {
        using S = ConversionSteps;
        S::Begin(source, target);
        std::string listing = "C10 components length: " + std::to_string(source.components.size());
        for (const auto& c : source.components) listing += "\n" + c.ToString();
        engine::Log::Info(listing);
        S::Carry(source, target, 0);
        if (const auto* old = S::Source<WeaponPickupProxy>(source, 2))
            if (auto* pickup = S::Target<WeaponPickupC17Proxy>(target, 3))
                S::WeaponFromNumber(old->weaponNumber, pickup->weaponID, source.name);
        return target;
    }
};

}  // namespace game
