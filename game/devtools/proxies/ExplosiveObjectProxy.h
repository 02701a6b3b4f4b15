/*
 * Carries a blast component's six numbers between objects: Capture reads them from one
 * ExplosiveObject, and Paste, which is const, can write them to any number of others. The values
 * cross as they stand, with no scaling or clamping.
 */
#pragma once
#include "game/devtools/ProxyOf.h"
#include "game/weapons/ExplosiveObject.h"

namespace game {

/// The blast of a barrel or spider-bot.
class ExplosiveObjectProxy : public ProxyOf<ExplosiveObjectProxy, ExplosiveObject> {
public:
    static constexpr const char* kClassName = "ExplosiveObjectProxy";

    // These starting numbers last only until Capture, which replaces all six. Pasting a proxy that
    // was neither captured nor filled in writes them to the target: damage 200 and radius 7, for
    // example, whatever it held before.
    float explosionDamage = 200.0f;
    float damageDelay = 0.2f;
    float blastForce = 15.0f;
    float explosionHeight = 0.4f;
    float shockwaveHeight = 0.45f;
    float radius = 7.0f;

    static auto Fields() {
        return std::make_tuple(std::pair{"explosionDamage", &ExplosiveObjectProxy::explosionDamage},
                               std::pair{"damageDelay", &ExplosiveObjectProxy::damageDelay},
                               std::pair{"blastForce", &ExplosiveObjectProxy::blastForce},
                               std::pair{"explosionHeight", &ExplosiveObjectProxy::explosionHeight},
                               std::pair{"shockwaveHeight", &ExplosiveObjectProxy::shockwaveHeight},
                               std::pair{"radius", &ExplosiveObjectProxy::radius});
    }
    void Capture(ExplosiveObject& c) {
        explosionDamage = c.explosionDamage;
        damageDelay = c.damageDelay;
        blastForce = c.blastForce;
        explosionHeight = c.explosionHeight;
        shockwaveHeight = c.shockwaveHeight;
        radius = c.radius;
    }
    void Paste(ExplosiveObject& c) const {
        c.explosionDamage = explosionDamage;
        c.damageDelay = damageDelay;
        c.blastForce = blastForce;
        c.explosionHeight = explosionHeight;
        c.shockwaveHeight = shockwaveHeight;
        c.radius = radius;
    }
};

}  // namespace game
