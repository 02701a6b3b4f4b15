#pragma once
#include <cstddef>
#include <optional>

#include "game/devtools/ConversionSteps.h"
#include "game/devtools/proxies/AIProxy.h"
#include "game/devtools/proxies/CharacterControllerProxy.h"
#include "game/devtools/proxies/EnemyProxy.h"
#include "game/devtools/proxies/NavMeshAgentProxy.h"

namespace game {

/// The moves shared by the conversions from the legacy soldier brain and its character controller.
class LegacyEnemySteps {
public:
    /// The brain's skin, speeds, flags and ranges into the enemy's records; the turn rate is the
    /// brain's unless the conversion fixes one.
    static void EnemyFromBrain(const GameObjectProxy& source, std::size_t brain, GameObjectProxy& target,
                               std::size_t enemyAt, std::optional<float> rotation = std::nullopt) {
        const auto* ai = ConversionSteps::Source<AIProxy>(source, brain);
        auto* enemy = ConversionSteps::Target<EnemyProxy>(target, enemyAt);
        if (!ai || !enemy) return;
        enemy->skinMaterial = ai->skinMaterial;
        enemy->_speed.run = ai->runSpeed;
        enemy->_speed.walk = ai->walkSpeed;
        enemy->_speed.rotation = rotation.value_or(ai->rotationSpeed);
        enemy->_behaviour.attack = ai->targetPlayer;
        enemy->_behaviour.explode = ai->Mine;
        enemy->_distance.stop = ai->dontComeCloserRange;
        enemy->_distance.attack = ai->shootRange;
        enemy->_distance.follow = ai->attackRange;
        enemy->_distance.listen = ai->listenRange;
    }
    /// The controller's size onto the navigation agent.
    static void AgentFromController(const GameObjectProxy& source, std::size_t controllerAt,
                                    GameObjectProxy& target, std::size_t agentAt) {
        const auto* controller = ConversionSteps::Source<CharacterControllerProxy>(source, controllerAt);
        auto* agent = ConversionSteps::Target<NavMeshAgentProxy>(target, agentAt);
        if (!controller || !agent) return;
        agent->radius = controller->radius;
        agent->height = controller->height;
    }
};

}  // namespace game
