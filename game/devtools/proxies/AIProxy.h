#pragma once
#include "engine/render/Material.h"
#include "game/devtools/EnemyExporterExtensionMethods.h"
#include "game/devtools/ProxyOf.h"
#include "game/enemies/soldier/AI.h"

namespace game {

/// The legacy soldier brain's tuning and its skin material.
class AIProxy : public ProxyOf<AIProxy, AI> {
public:
    static constexpr const char* kClassName = "AIProxy";

    float randomSpawnChance = 1.0f;
    float runSpeed = 6.0f;
    float walkSpeed = 1.0f;
    float walkAnimSpeed = 1.0f;
    float runAnimSpeed = 1.0f;
    float pushPower = 5.0f;
    float rotationSpeed = 5.0f;
    bool targetPlayer = true;
    float shootRange = 15.0f;
    float attackRange = 30.0f;
    float listenRange = 30.0f;
    float shotDuration = 0.0f;
    float shootAnimSpeed = 1.0f;
    float attackRangeAmt = 30.0f;
    float sneakRangeMod = 0.4f;
    float dontComeCloserRange = 5.0f;
    float delayShootTime = 0.35f;
    float eyeHeight = 2.0f;
    bool doPatrol = true;
    bool patrolOnce = false;
    bool walkOnPatrol = true;
    bool Mine = false;
    AssetReference skinMaterial;

#define VANTREL_AI_PROXY_FIELDS(X)                                                                           \
    X(randomSpawnChance)                                                                                     \
    X(runSpeed) X(walkSpeed) X(walkAnimSpeed) X(runAnimSpeed) X(pushPower) X(rotationSpeed) X(targetPlayer)  \
        X(shootRange) X(attackRange) X(listenRange) X(shotDuration) X(shootAnimSpeed) X(attackRangeAmt)      \
            X(sneakRangeMod) X(dontComeCloserRange) X(delayShootTime) X(eyeHeight) X(doPatrol) X(patrolOnce) \
                X(walkOnPatrol) X(Mine)
#define VANTREL_AI_PROXY_PAIR(n) std::pair{#n, &AIProxy::n},
#define VANTREL_AI_PROXY_READ(n) n = c.n;
#define VANTREL_AI_PROXY_WRITE(n) c.n = n;
    static auto Fields() {
        return std::make_tuple(VANTREL_AI_PROXY_FIELDS(VANTREL_AI_PROXY_PAIR)
                                   std::pair{"skinMaterial", &AIProxy::skinMaterial});
    }
    void Capture(AI& c) {
        VANTREL_AI_PROXY_FIELDS(VANTREL_AI_PROXY_READ)
        skinMaterial = AssetReference(EnemyExporterExtensionMethods::FindPrimaryMaterial(*c.gameObject()));
    }
    void Paste(AI& c) const {
        VANTREL_AI_PROXY_FIELDS(VANTREL_AI_PROXY_WRITE)
        if (!skinMaterial.IsNullAssetReference())
            EnemyExporterExtensionMethods::SetPrimaryMaterial(*c.gameObject(),
                                                              skinMaterial.As<engine::Material>());
    }
#undef VANTREL_AI_PROXY_WRITE
#undef VANTREL_AI_PROXY_READ
#undef VANTREL_AI_PROXY_PAIR
#undef VANTREL_AI_PROXY_FIELDS
    std::vector<AssetReference> GetAllAssetReferences() const override { return {skinMaterial}; }
};

}  // namespace game
