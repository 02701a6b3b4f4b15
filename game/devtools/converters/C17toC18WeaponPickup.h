#pragma once
#include "game/devtools/ConversionSteps.h"
#include "game/devtools/proxies/TransformProxy.h"

namespace game {

/// The weapon pickup onto the spinning one: only the place carries over, a metre higher; the
/// rotation, scale and weapon stay the template's.
class C17toC18WeaponPickup {
public:
    static GameObjectProxy& ConvertC17ToC18WeaponPickup(const GameObjectProxy& source,
                                                        GameObjectProxy& target) {
        using S = ConversionSteps;
        S::Begin(source, target);
        if (const auto* from = S::Source<TransformProxy>(source, 0))
            if (auto* to = S::Target<TransformProxy>(target, 0))
                to->position = from->position + engine::Vector3(0.0f, 1.0f, 0.0f);
        return target;
    }
};

}  // namespace game
