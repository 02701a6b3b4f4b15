#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class CharacterDamage;
class FPSPlayer;

/// A volume that hurts whoever stays in it: the player and the enemies in it take `damage` at most
/// once every `delay` seconds, on one timer they share.
class DamageZone : public engine::MonoBehaviour {
    VANTREL_TYPE(DamageZone, engine::MonoBehaviour)

    float damage = 1.0f;
    float delay = 1.75f;
    /// Game time after which the next hit may land.
    float damageTime = 0.0f;
    engine::Ref<FPSPlayer> player;
    /// The last enemy health met.
    engine::Ref<CharacterDamage> enemy;

    static void Describe(engine::TypeBuilder<DamageZone>& t) {
        t.Field("damage", &DamageZone::damage).Field("delay", &DamageZone::delay);
    }

private:
    void Start() override;
    void OnTriggerStay(engine::Collider* other) override;
};

}  // namespace game
