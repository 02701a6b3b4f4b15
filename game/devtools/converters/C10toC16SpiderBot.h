#pragma once
#include "game/devtools/ConversionSteps.h"
#include "game/devtools/proxies/AIProxy.h"
#include "game/devtools/proxies/AudioSourceProxy.h"
#include "game/devtools/proxies/CharacterControllerProxy.h"
#include "game/devtools/proxies/EnemyProxy.h"
#include "game/devtools/proxies/ExplosiveObjectProxy.h"
#include "game/devtools/proxies/NavMeshAgentProxy.h"

namespace game {

/// The legacy spider-bot (controller and brain) onto the navigation-mesh spider-bot.
class C10toC16SpiderBot {
public:
    static GameObjectProxy& ConvertC10toC16SpiderBot(const GameObjectProxy& source, GameObjectProxy& target) {
        using S = ConversionSteps;
        S::Begin(source, target);
        S::Carry(source, target, 0);
        if (const auto* ai = S::Source<AIProxy>(source, 4))
            if (auto* enemy = S::Target<EnemyProxy>(target, 4)) {
                enemy->skinMaterial = ai->skinMaterial;
                enemy->_speed.run = ai->runSpeed;
                enemy->_speed.walk = ai->walkSpeed;
                enemy->_speed.rotation = ai->rotationSpeed;
                enemy->_behaviour.attack = ai->targetPlayer;
                enemy->_behaviour.explode = ai->Mine;
                enemy->_distance.stop = ai->dontComeCloserRange;
                enemy->_distance.attack = ai->shootRange;
                enemy->_distance.follow = ai->attackRange;
                enemy->_distance.listen = ai->listenRange;
            }
        if (const auto* controller = S::Source<CharacterControllerProxy>(source, 3))
            if (auto* agent = S::Target<NavMeshAgentProxy>(target, 1)) {
                agent->radius = controller->radius;
                agent->height = controller->height;
            }
        if (const auto* from = S::Source<ExplosiveObjectProxy>(source, 2))
            if (auto* to = S::Target<ExplosiveObjectProxy>(target, 3)) *to = *from;
        S::Carry(source, target, 1, 7);
        return target;
    }
};

}  // namespace game
