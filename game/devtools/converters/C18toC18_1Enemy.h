#pragma once
#include "game/devtools/ConversionSteps.h"

namespace game {

/// The enemy whose agent had settings onto the current enemy: transform, enemy, state machine and
/// audio source carry over; the template keeps its agent, collider, gun, health and body.
class C18toC18_1Enemy {
public:
    static GameObjectProxy& ConvertC18ToC18_1Enemy(const GameObjectProxy& source, GameObjectProxy& target) {
        using S = ConversionSteps;
        S::Begin(source, target);
        for (std::size_t i : {0, 3, 4, 7}) S::Carry(source, target, i);
        return target;
    }
};

}  // namespace game
