#pragma once
#include "game/devtools/ConversionSteps.h"
#include "game/devtools/LegacyEnemySteps.h"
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
        LegacyEnemySteps::EnemyFromBrain(source, 4, target, 4);
        LegacyEnemySteps::AgentFromController(source, 3, target, 1);
        if (const auto* from = S::Source<ExplosiveObjectProxy>(source, 2))
            if (auto* to = S::Target<ExplosiveObjectProxy>(target, 3)) *to = *from;
        S::Carry(source, target, 1, 7);
        return target;
    }
};

}  // namespace game
