#pragma once
#include "game/devtools/ConversionSteps.h"
#include "game/devtools/proxies/StatsProxy.h"

namespace game {

/// The barrel without health onto the one that takes damage: 50 health points at most.
class C10toC16Barrel {
public:
    static GameObjectProxy& ConvertC10ToC16Barrel(const GameObjectProxy& source, GameObjectProxy& target) {
        using S = ConversionSteps;
        S::Begin(source, target);
        for (std::size_t i : {0, 5, 6}) S::Carry(source, target, i);
        if (auto* stats = S::Target<StatsProxy>(target, 7)) stats->maxHealth = 50.0f;
        return target;
    }
};

}  // namespace game
