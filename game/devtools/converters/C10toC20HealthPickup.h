#pragma once
#include "game/devtools/ConversionSteps.h"
#include "game/devtools/proxies/HealthPickupProxy.h"

namespace game {

/// The health pickup with its own mesh onto the plain one.
class C10toC20HealthPickup {
public:
    static GameObjectProxy& ConvertC10Toc20HealthPickup(const GameObjectProxy& source,
                                                        GameObjectProxy& target) {
        using S = ConversionSteps;
        S::Begin(source, target);
        S::Carry(source, target, 0);
        if (const auto* from = S::Source<HealthPickupProxy>(source, 3))
            if (auto* to = S::Target<HealthPickupProxy>(target, 1)) to->healthToAdd = from->healthToAdd;
        return target;
    }
};

}  // namespace game
