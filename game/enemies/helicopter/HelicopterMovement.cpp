/*
 * Moves the helicopter in two separate ways: the navigation agent carries it from waypoint to
 * waypoint, while small steps on the agent's base offset change its height. Start looks up what it
 * needs and launches the TakeOff routine, which begins the patrol once the climb is over. From
 * then on startMoving decides whether Update looks for the next waypoint. waypointsCounter keeps
 * its value across a stop, so ContinueFlying heads for the same waypoint again.
 */
#include "game/enemies/helicopter/HelicopterMovement.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/helicopter/HelicopterAnimations.h"
#include "game/enemies/helicopter/HelicopterSearch.h"
#include "game/enemies/helicopter/HelicopterSecondaryAttack.h"
#include "game/enemies/helicopter/HelicopterSight.h"

namespace game {

void HelicopterMovement::Describe(engine::TypeBuilder<HelicopterMovement>& t) {
    t.Field("takeOffSpeed", &HelicopterMovement::takeOffSpeed)
        .Field("takeOffDistanceLimit", &HelicopterMovement::takeOffDistanceLimit)
        .Field("movementSpeed", &HelicopterMovement::movementSpeed)
        .Field("rotationSpeed", &HelicopterMovement::rotationSpeed)
        .Field("waypointsList", &HelicopterMovement::waypointsList)
        .Field("distanceToGoDown", &HelicopterMovement::distanceToGoDown)
        .Field("stopMoving", &HelicopterMovement::stopMoving)
        .Method("TakeOff", &HelicopterMovement::TakeOff)
        .Method("GoDown", &HelicopterMovement::GoDown)
        .Method("GoUp", &HelicopterMovement::GoUp);
}

// Also puts the four tuning values back to their defaults, so a caller that wants to keep the
// scene's values must save them first.
void HelicopterMovement::SetupHelicopterMovement() {
    waypointsList.clear();
    engine::Transform* aux = FindActiveTransform("HelicopterAuxObjects");
    engine::Transform* first = nullptr;
    if (aux)
        for (engine::Transform* child : aux->Children())
            if (child->gameObject()->activeSelf()) {
                // The patrol group is picked by its place, not by name: the first active child
                // wins. Search and bomb points are looked up by name under the same object, so
                // another active group put in front would be flown as the patrol.
                first = child;
                break;
            }
    if (!first) {
        missing.Error("HelicopterMovement: no \"HelicopterAuxObjects\" with a waypoint group in the scene",
                      this);
    } else {
        for (engine::Transform* t : ActiveDescendants(first)) waypointsList.emplace_back(t);
    }
    takeOffDistanceLimit = 24.0f;
    movementSpeed = 10.0f;
    rotationSpeed = 100.0f;
    distanceToGoDown = 18.0f;
}

void HelicopterMovement::Start() {
    if (waypointsList.empty()) {
        // Only the lookup: the scene's tuning stays.
        float limit = takeOffDistanceLimit, speed = movementSpeed, turn = rotationSpeed,
              down = distanceToGoDown;
        SetupHelicopterMovement();
        takeOffDistanceLimit = limit;
        movementSpeed = speed;
        rotationSpeed = turn;
        distanceToGoDown = down;
    }
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    helicopterAnimations = GetComponent<HelicopterAnimations>();
    helicopterSearch = GetComponent<HelicopterSearch>();
    helicopterSecondaryAttack = GetComponent<HelicopterSecondaryAttack>();
    if (engine::NavMeshAgent* agent = navMeshAgent.Alive()) {
        agent->speed = movementSpeed;
        agent->angularSpeed = rotationSpeed;
    } else {
        missing.Error("HelicopterMovement: no navigation agent on the helicopter", this);
    }
    originalPosition = transform()->position();
    StartTakingOff();
}

void HelicopterMovement::Update() {
    if (stopMoving) {
        // Cleared at once, so one press stops the patrol one time and a later ContinueFlying is
        // not undone on the next frame.
        stopMoving = false;
        StopFlying();
    }
    if (startMoving) MoveThroughWaypoints();
}

// The empty test has to come first: with no waypoints the upper bound would be -1, and std::clamp
// needs a range that is not reversed. With 5 waypoints a counter of 7 becomes 4. The result can
// still be nullptr when the waypoint object is gone, so callers test it.
engine::Transform* HelicopterMovement::CurrentWaypoint() {
    if (waypointsList.empty()) {
        missing.Error("HelicopterMovement: no patrol waypoints; the helicopter hovers instead of patrolling",
                      this);
        return nullptr;
    }
    waypointsCounter = std::clamp(waypointsCounter, 0, static_cast<int>(waypointsList.size()) - 1);
    return waypointsList[static_cast<size_t>(waypointsCounter)].Alive();
}

void HelicopterMovement::MoveThroughWaypoints() {
    engine::NavMeshAgent* agent = navMeshAgent.Alive();
    // Pending paths report their straight-line distance, never 0, so no waypoint is skipped.
    if (agent && agent->remainingDistance() == 0.0f) SetNextWaypoint();
}

void HelicopterMovement::SetNextWaypoint() {
    if (waypointsList.empty()) return;
    // Wraps around: with 4 waypoints, 3 is followed by 0. The counter moves even when the new
    // waypoint is gone, so the next call tries the one after it.
    waypointsCounter = (waypointsCounter + 1) % static_cast<int>(waypointsList.size());
    engine::Transform* point = CurrentWaypoint();
    if (engine::NavMeshAgent* agent = navMeshAgent.Alive(); agent && point)
        agent->SetDestination(point->position());
}

void HelicopterMovement::StartTakingOff() { StartRoutine("TakeOff", TakeOff()); }

void HelicopterMovement::StopFlying() {
    if (engine::NavMeshAgent* agent = navMeshAgent.Alive()) agent->Stop();
    startMoving = false;
}

void HelicopterMovement::ContinueFlying() {
    engine::Transform* point = CurrentWaypoint();
    engine::NavMeshAgent* agent = navMeshAgent.Alive();
    if (!point || !agent) {
        startMoving = false;
        return;
    }
    // The search and the bomb run send the same agent to their own points, so the patrol's
    // destination must be set again before the agent resumes.
    agent->SetDestination(point->position());
    startMoving = true;
    agent->Resume();
}

// The newest height order wins: a climb and a descent running together would cancel out and
// freeze the helicopter between the two heights.
void HelicopterMovement::GoDownToAttack() {
    StopRoutine("GoUp");
    StopRoutine("GoDown");
    StartRoutine("GoDown", GoDown());
}

void HelicopterMovement::GoUpAgain() {
    StopRoutine("GoDown");
    StopRoutine("GoUp");
    StartRoutine("GoUp", GoUp());
}

// Without an agent it reports the height as reached, or the loops waiting on it would never end.
// The exact comparison works because MoveTowards lands on the target instead of passing it; going
// from 24 to 18 takes about 30 steps of 0.2.
bool HelicopterMovement::StepHeightTowards(float height) {
    engine::NavMeshAgent* agent = navMeshAgent.Alive();
    if (!agent) return true;
    agent->baseOffset = engine::Mathf::MoveTowards(agent->baseOffset, height, kHeightStep);
    return agent->baseOffset == height;
}

engine::Routine HelicopterMovement::TakeOff() {
    if (HelicopterAnimations* a = helicopterAnimations.Alive()) a->StartBackTilt();
    // The climb ends on the patrol height, not a step past it; a gun run ordered during the
    // climb takes over the height.
    while (RunningRoutines("GoDown") == 0 && !StepHeightTowards(takeOffDistanceLimit))
        co_await engine::WaitForEndOfFrame();
    startMoving = true;
    flyingPosition = transform()->position();
    if (HelicopterAnimations* a = helicopterAnimations.Alive()) a->StopTilts();
    if (HelicopterSearch* s = helicopterSearch.Alive()) s->StartedToFly();
    if (HelicopterSecondaryAttack* b = helicopterSecondaryAttack.Alive()) b->StartedToFly();
    engine::Transform* point = CurrentWaypoint();
    engine::NavMeshAgent* agent = navMeshAgent.Alive();
    if (point && agent)
        agent->SetDestination(point->position());
    else
        startMoving = false;
}

engine::Routine HelicopterMovement::GoDown() {
    while (!StepHeightTowards(distanceToGoDown)) co_await engine::WaitForEndOfFrame();
}

// Also finishes a climb that was cut short: if a gun run is ordered at 10 during take-off, GoDown
// rises to 18 and GoUp later covers the rest to 24.
engine::Routine HelicopterMovement::GoUp() {
    while (!StepHeightTowards(takeOffDistanceLimit)) co_await engine::WaitForEndOfFrame();
}

}  // namespace game
