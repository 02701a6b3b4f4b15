/*
 * Runs the tank's patrol and its search for a lost player as small steps meant to be called again
 * and again. Both hand a target to TankMovement::IsMoving, which does the driving, while the
 * turret head is turned here directly. A search ends near the AttackController's marker or when a
 * ten-second routine fires, and both ends meet in BackToIdle. That clears the flags which keep
 * TankStateController::Decide from choosing a new state.
 */
#include "game/enemies/tank/TankIdle.h"

#include "engine/math/Random.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/time/Time.h"
#include "game/enemies/tank/AttackController.h"
#include "game/enemies/tank/TankAIController.h"
#include "game/enemies/tank/TankMovement.h"
#include "game/enemies/tank/TankStateController.h"

namespace game {

using engine::Vector3;

void TankIdle::Describe(engine::TypeBuilder<TankIdle>& t) {
    t.Field("wayPoints", &TankIdle::wayPoints)
        .Field("lastIndex", &TankIdle::lastIndex)
        .Method("IsAIIdle", &TankIdle::IsAIIdle)
        .Method("ReturnToIdle", &TankIdle::ReturnToIdle);
}

void TankIdle::Start() {
    _agent = GetComponent<engine::NavMeshAgent>();
    _tankAIController = GetComponent<TankAIController>();
    _attackController = GetComponent<AttackController>();
    _tankStateController = GetComponent<TankStateController>();
    // The turret head is known only through the AttackController; without it _tankHead stays empty
    // and IsNotAiming does nothing.
    if (AttackController* attack = _attackController.Alive())
        if (engine::GameObject* head = attack->head.Alive()) _tankHead = head->transform();
    // The patrol begins at the first waypoint, whatever value the described field held before.
    lastIndex = 0;
}

void TankIdle::ChooseWayPoint() {
    int count = static_cast<int>(wayPoints.size());
    if (count == 0 || lastIndex < 0 || lastIndex >= count) {
        missing.Error("TankIdle: no waypoint to patrol (wayPoints is empty or lastIndex outside it)", this);
        // The patrol stops; the tank does not drive on to where it went last.
        if (engine::NavMeshAgent* agent = _agent.Alive()) agent->ResetPath();
        return;
    }
    engine::Transform* point = wayPoints[static_cast<size_t>(lastIndex)].Alive();
    if (point && (transform()->position() - point->position()).magnitude() <= 5.0f) {
        // The new index is used unchecked on the next line, so Range has to stay below count. It
        // may draw the same waypoint again.
        lastIndex = engine::Random::Range(0, count);
        point = wayPoints[static_cast<size_t>(lastIndex)].Alive();
    }
    if (!point) {
        missing.Error("TankIdle: a waypoint of the list is missing", this);
        return;
    }
    if (TankMovement* movement = GetComponent<TankMovement>()) movement->IsMoving(point);
}

void TankIdle::IsNotAiming() {
    engine::Transform* head = _tankHead.Alive();
    if (!head) return;
    Vector3 rest = transform()->position() - head->position();
    rest.y = 0.0f;
    // A head right above the hull's origin gives no direction: rest along the hull.
    if (rest.sqrMagnitude() < 1e-4f) rest = transform()->forward();
    // Flattened again because the hull's forward, unlike the offset above, can be pitched on a
    // slope.
    rest.y = 0.0f;
    Vector3 forward = Vector3::RotateTowards(head->forward(), rest, 8.0f * engine::Time::deltaTime(), 0.5f);
    if (forward.sqrMagnitude() > 1e-8f) head->SetForward(forward);
}

void TankIdle::IsAIIdle() {
    ChooseWayPoint();
    IsNotAiming();
}

void TankIdle::IsAISearching() {
    AttackController* attack = _attackController.Alive();
    TankStateController* states = _tankStateController.Alive();
    engine::Transform* marker = attack ? attack->GhostObject2.Alive() : nullptr;
    if (!attack || !states || !marker) {
        missing.Error("TankIdle: nothing to search for (no last-known-position marker)", this);
        // With no marker there is nothing to reach, so the search ends at once instead of holding
        // the tank in it.
        if (states && attack) BackToIdle();
        return;
    }
    if (TankMovement* movement = GetComponent<TankMovement>()) movement->IsMoving(marker);
    if ((transform()->position() - marker->position()).magnitude() <= 4.0f) BackToIdle();
    // This step repeats while the search lasts; the flag keeps each call from starting another
    // timer.
    if (!waitingToFoundTarget) {
        waitingToFoundTarget = true;
        StartRoutine("ReturnToIdle", ReturnToIdle());
    }
}

void TankIdle::BackToIdle() {
    TankStateController* states = _tankStateController.Alive();
    AttackController* attack = _attackController.Alive();
    if (states) {
        states->isSearching = false;
        // A wreck stays a wreck.
        if (states->myAIState != TankStateController::AIStates::_Death) states->myAIState = TankStateController::AIStates::_Idle;
    }
    // Decide falls back to idle only when both isSearching and isPlayerLost are false, so both are
    // cleared.
    if (attack) attack->isPlayerLost = false;
}

engine::Routine TankIdle::ReturnToIdle() {
    co_await engine::WaitForSeconds(10.0f);
    BackToIdle();
    waitingToFoundTarget = false;
}

}  // namespace game
