#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class EnemyWeapon;
class FPSPlayer;

/// The goal volume of the goal mode: an enemy that reaches it hurts the player by its gun's
/// damage and leaves the level without a death.
class EnemyGoalController : public engine::MonoBehaviour {
    VANTREL_TYPE(EnemyGoalController, engine::MonoBehaviour)

    engine::Ref<FPSPlayer> player;
    /// The gun of the last enemy that arrived.
    engine::Ref<EnemyWeapon> enemyWeapon;
    float damageMultiplier = 1.0f;

    static void Describe(engine::TypeBuilder<EnemyGoalController>& t);

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
