#pragma once
#include "game/devtools/ConversionSteps.h"
#include "game/devtools/proxies/EnemyProxy.h"
#include "game/devtools/proxies/NavMeshAgentProxy.h"

namespace game {

/// The spider-bot without a body onto the one with a rigid body.
class C16_3toC16SpiderBot {
public:
    static GameObjectProxy& ConvertC16_3toC16SpiderBot(const GameObjectProxy& source,
                                                       GameObjectProxy& target) {
        using S = ConversionSteps;
        S::Begin(source, target);
        S::Carry(source, target, 0);
        if (const auto* from = S::Source<NavMeshAgentProxy>(source, 1))
            if (auto* to = S::Target<NavMeshAgentProxy>(target, 1)) {
                to->radius = from->radius;
                to->height = from->height;
            }
        if (const auto* from = S::Source<EnemyProxy>(source, 4))
            if (auto* to = S::Target<EnemyProxy>(target, 4)) {
                to->_speed.run = from->_speed.run;
                to->_speed.walk = from->_speed.walk;
                to->_speed.rotation = from->_speed.rotation;
                to->_behaviour.attack = from->_behaviour.attack;
                to->_behaviour.explode = from->_behaviour.explode;
                to->_distance.stop = from->_distance.stop;
                to->_distance.attack = from->_distance.attack;
                to->_distance.follow = from->_distance.follow;
                to->_distance.listen = from->_distance.listen;
            }
        S::Carry(source, target, 7);
        return target;
    }
};

}  // namespace game
