#pragma once
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class AttackController;
class TankDamaged;

/// Decides the tank's state every frame from its distance to the player.
class TankStateController : public engine::MonoBehaviour {
    VANTREL_TYPE(TankStateController, engine::MonoBehaviour)

    /// _Damaged is never entered.
    enum class AIStates { _Initialized = 0, _Idle = 1, _Attacking = 2, _Firing = 3, _Searching = 4, _Damaged = 5, _Death = 6 };

    AIStates myAIState = AIStates::_Initialized;
    /// The player object; the locator's player when the scene leaves it empty.
    engine::Ref<engine::GameObject> player;
    engine::Ref<AttackController> _attackController;
    engine::Ref<TankDamaged> _tankDamaged;
    engine::Ref<engine::NavMeshAgent> _agent;
    /// Copied from the attack controller every frame.
    float fireRange = 0.0f;
    float attackRange = 0.0f;
    float health = 0.0f;
    bool isSearching = false;

    void CheckHealth(float hp) { health = hp; }
    /// One decision from the distance to the player and the health.
    void Decide();
    /// The locator's player, when none is set.
    engine::GameObject* Player();

    static void Describe(engine::TypeBuilder<TankStateController>& t);

private:
    void Start() override;
    void Update() override { Decide(); }
};

}  // namespace game

VANTREL_ENUM_NAMES(game::TankStateController::AIStates, {0, "_Initialized"}, {1, "_Idle"}, {2, "_Attacking"},
                   {3, "_Firing"}, {4, "_Searching"}, {5, "_Damaged"}, {6, "_Death"})
