#pragma once
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class TankAIController;
class TankStateController;

/// Drives the hull: along the navigation mesh when the destination lies ahead, otherwise it stops
/// and turns on the spot first.
class TankMovement : public engine::MonoBehaviour {
    VANTREL_TYPE(TankMovement, engine::MonoBehaviour)

    engine::Ref<engine::NavMeshAgent> navMAgent;
    /// Agent speed, m/s.
    float tankMovementSpeed = 10.0f;
    /// Agent turning speed, degrees per second.
    float tankRotationSpeed = 50.0f;
    /// Turning on the spot, radians per second.
    float tankRotationSpeed2 = 1.0f;
    engine::Ref<engine::GameObject> player;
    /// What the hull drives to.
    engine::Ref<engine::Transform> destiny;
    bool isRotating = false;
    /// Not read.
    bool isChasing = false;
    engine::Ref<TankAIController> _tankAIController;
    engine::Ref<TankStateController> _tankStateController;

    void IsMoving(engine::Transform* destination);
    /// Drives to the last known position of the player.
    void GoToLastKnownPosition();
    void setChasing(bool chasing) { isChasing = chasing; }

    static void Describe(engine::TypeBuilder<TankMovement>& t);

private:
    void Start() override;
    void Update() override;
};

}  // namespace game
