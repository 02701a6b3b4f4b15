/*
 * Steers the hull in two modes chosen by IsMoving: the navigation agent drives when the
 * destination lies roughly ahead, otherwise the agent is stopped and Update turns the hull on the
 * spot. The modes share destiny and isRotating. Update never switches back to driving itself, so
 * IsMoving must be called repeatedly for the tank to set off once it has turned.
 */
#include "game/enemies/tank/TankMovement.h"

#include "engine/reflect/FieldCodec.h"
#include "engine/time/Time.h"
#include "game/enemies/tank/AttackController.h"
#include "game/enemies/tank/TankAIController.h"
#include "game/enemies/tank/TankStateController.h"

namespace game {

using engine::Vector3;

void TankMovement::Describe(engine::TypeBuilder<TankMovement>& t) {
    t.Field("tankMovementSpeed", &TankMovement::tankMovementSpeed)
        .Field("tankRotationSpeed", &TankMovement::tankRotationSpeed)
        .Field("tankRotationSpeed2", &TankMovement::tankRotationSpeed2)
        .Method("GoToLastKnownPosition", &TankMovement::GoToLastKnownPosition)
        .Method("setChasing", &TankMovement::setChasing);
}

void TankMovement::Start() {
    navMAgent = GetComponent<engine::NavMeshAgent>();
    _tankAIController = GetComponent<TankAIController>();
    _tankStateController = GetComponent<TankStateController>();
    if (engine::NavMeshAgent* agent = navMAgent.Alive()) {
        agent->speed = tankMovementSpeed;
        agent->angularSpeed = tankRotationSpeed;
    }
    // Player() looks the player up on demand, so this does not depend on the state controller's
    // Start having run.
    if (TankStateController* states = _tankStateController.Alive()) player = states->Player();
}

void TankMovement::IsMoving(engine::Transform* destination) {
    destiny = destination;
    if (!destination) return;
    Vector3 fromDestiny = transform()->position() - destination->position();
    float angle = Vector3::Angle(transform()->forward(), fromDestiny);
    engine::NavMeshAgent* agent = navMAgent.Alive();
    // The vector runs from the destination to the tank, so 180 degrees means straight ahead.
    // Facing +z at the origin, a target at (0,0,10) gives 180 and drives; one at (10,0,0) gives 90
    // and turns. The limit leaves a 30-degree cone around the nose.
    if (angle > 150.0f) {
        isRotating = false;
        if (agent) {
            agent->SetDestination(destination->position());
            agent->isStopped = false;
        }
    } else {
        if (agent) agent->isStopped = true;
        isRotating = true;
    }
    if (TankAIController* ai = _tankAIController.Alive()) ai->PlayEngine(TankAIController::Driving);
}

void TankMovement::GoToLastKnownPosition() {
    if (AttackController* attack = GetComponent<AttackController>()) IsMoving(attack->GhostObject2.Alive());
}

void TankMovement::Update() {
    engine::Transform* target = destiny.Alive();
    if (!isRotating || !target) return;
    Vector3 to = target->position() - transform()->position();
    to.y = 0.0f;
    // A target right above or below leaves no horizontal direction to turn to.
    if (to.sqrMagnitude() < 1e-8f) return;
    Vector3 heading = transform()->forward();
    heading.y = 0.0f;
    Vector3 turned = Vector3::RotateTowards(heading, to.normalized(), tankRotationSpeed2 * engine::Time::deltaTime(), 0.0f);
    if (turned.sqrMagnitude() > 1e-8f) transform()->SetForward(turned);
}

}  // namespace game
