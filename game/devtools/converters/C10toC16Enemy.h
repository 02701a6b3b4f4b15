#pragma once
#include "game/devtools/ConversionSteps.h"
#include "game/devtools/LegacyEnemySteps.h"
#include "game/devtools/proxies/AIProxy.h"
#include "game/devtools/proxies/AudioSourceProxy.h"
#include "game/devtools/proxies/CharacterControllerProxy.h"
#include "game/devtools/proxies/CharacterDamageProxy.h"
#include "game/devtools/proxies/EnemyProxy.h"
#include "game/devtools/proxies/EnemyWeaponProxy.h"
#include "game/devtools/proxies/NPCAttackProxy.h"
#include "game/devtools/proxies/NavMeshAgentProxy.h"
#include "game/devtools/proxies/StatsProxy.h"
#include "game/devtools/proxies/TransformProxy.h"

namespace game {

/// The legacy soldier (controller, brain, health, gun) onto the navigation-mesh enemy.
class C10toC16Enemy {
public:
    static GameObjectProxy& ConvertC10ToC16Enemy(const GameObjectProxy& source, GameObjectProxy& target) {
        using S = ConversionSteps;
        S::Begin(source, target);
        S::Carry(source, target, 0);
        LegacyEnemySteps::EnemyFromBrain(source, 2, target, 3, 10.0f);
        LegacyEnemySteps::AgentFromController(source, 1, target, 1);
        if (const auto* damage = S::Source<CharacterDamageProxy>(source, 3))
            if (auto* stats = S::Target<StatsProxy>(target, 6))
                stats->health = stats->maxHealth = damage->hitPoints;
        if (const auto* gun = S::Source<NPCAttackProxy>(source, 4))
            if (auto* weapon = S::Target<EnemyWeaponProxy>(target, 5)) {
                auto& p = weapon->properties;
                p.inaccuracy = FloatRange(-0.9f, 0.9f);
                p.force = gun->force;
                p.maxBullets = gun->bulletsPerClip;
                p.flashTime = gun->flashTime;
                if (source.name.find("BlockNPC-Sniper") != std::string::npos) {
                    p.range = 160.0f;
                    p.fireRate = 3.0f;
                    p.burstShots = 0;
                    p.damage = 10.0f;
                    p.randomShots = 0;
                } else {
                    p.range = gun->range;
                    p.fireRate = gun->fireRate;
                    p.burstShots = gun->burstShots;
                    p.damage = gun->damage;
                    p.randomShots = gun->randomShots;
                }
            }
        S::Carry(source, target, 5, 7);
        return target;
    }
};

}  // namespace game
