/*
 * Flies the drone by writing its transform directly, driven by a set of flags that Update reads
 * every frame. The Start...State methods set the flags for a motion, and the motions then hand
 * over to each other: turning to a waypoint switches on the flight towards it, and arriving
 * switches the turning on again. Take-off, climbing and descending run as routines beside the
 * flags. The take-off also records the cruising height, starts the obstacle checks and tells the
 * states controller that it may begin.
 */
#include "game/enemies/drone/FlyingMovementController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/enemies/drone/FlyingObjectAnimations.h"
#include "game/enemies/drone/FlyingObjectStatesController.h"
#include "game/player/FPSPlayer.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

namespace {
// A turn counts as finished below this angle, since a turn by fractions closes in on its target
// without landing exactly on it.
constexpr float kFacingDegrees = 0.5f;
constexpr float kFirstPointReach = 5.0f;
// While passing an obstacle the forward ray looks this much farther for the next one.
constexpr float kPassingLookAhead = 10.0f;
}  // namespace

void FlyingMovementController::Describe(engine::TypeBuilder<FlyingMovementController>& t) {
    // The strings are the names by which scenes and calls find these members. distanceToWaypoint
    // is not listed, so it keeps its default of 10 unless code sets it.
    t.Field("takeOffSpeed", &FlyingMovementController::takeOffSpeed)
        .Field("takeOffDistanceLimit", &FlyingMovementController::takeOffDistanceLimit)
        .Field("landingSpeed", &FlyingMovementController::landingSpeed)
        .Field("movementSpeed", &FlyingMovementController::movementSpeed)
        .Field("rotationSpeed", &FlyingMovementController::rotationSpeed)
        .Field("waypointsList", &FlyingMovementController::waypointsList)
        .Field("searchingWaypointsList", &FlyingMovementController::searchingWaypointsList)
        .Field("searchingWaypointsParent", &FlyingMovementController::searchingWaypointsParent)
        .Field("pointToStartDetection", &FlyingMovementController::pointToStartDetection)
        .Field("rangeToDetect", &FlyingMovementController::rangeToDetect)
        .Field("obstaclesLayerMask", &FlyingMovementController::obstaclesLayerMask)
        .Field("playerTransform", &FlyingMovementController::playerTransform)
        .Field("size", &FlyingMovementController::size)
        .Field("eightMovementSpeed", &FlyingMovementController::eightMovementSpeed)
        .Field("followObject", &FlyingMovementController::followObject)
        .Field("offsetFollow", &FlyingMovementController::offsetFollow)
        .Field("minorXValueForShoot", &FlyingMovementController::minorXValueForShoot)
        .Field("maximumXValueForShoot", &FlyingMovementController::maximumXValueForShoot)
        .Method("StartFlightState", &FlyingMovementController::StartFlightState)
        .Method("StartChaseState", &FlyingMovementController::StartChaseState)
        .Method("StartSearchState", &FlyingMovementController::StartSearchState)
        .Method("StopEverything", &FlyingMovementController::StopEverything);
}

void FlyingMovementController::Start() {
    // TakeOff measures its height limit from this position.
    originalPosition = transform()->position();
    flyingObjectAnimations = GetComponent<FlyingObjectAnimations>();
    flyingObjectStatesController = GetComponent<FlyingObjectStatesController>();
    if (!playerTransform.Alive())
        if (FPSPlayer* player = Locator::Get<FPSPlayer>()) playerTransform = player->transform();
    searchingWaypointsPositionsArray.clear();
    // A dead entry still stores a zero vector, so that index i here keeps matching index i of
    // searchingWaypointsList when the waypoints are put back.
    for (auto& point : searchingWaypointsList)
        searchingWaypointsPositionsArray.push_back(point.Alive() ? point->transform()->localPosition() : Vector3::zero());
    xValue = 0.0f;
}

void FlyingMovementController::Update() {
    // The flag is cleared before the routine starts, so one request gives one take-off and not a
    // new routine each frame.
    if (startTakingOff) {
        startTakingOff = false;
        StartRoutine("TakeOff", TakeOff());
    }
    // The order matters within a frame: a waypoint reached here sets startRotatingToPoint, and the
    // turn towards the next one begins just below in the same update.
    if (startMoving) MoveTowardsWaypoint();
    if (startRotatingToPoint)
        if (engine::Transform* point = PatrolPoint()) RotateToPoint(point->position(), false, false);
    if (startCheckingObstacles) AvoidObstacles();
    if (startChasingPlayer) ChasePlayer();
    if (startSearching) SearchPlayer();
    if (startRotatingToSearchPoint)
        if (engine::Transform* point = SearchPoint()) RotateToPoint(point->position(), false, true);
    if (startAttacking) StartAttacking();
}

engine::Transform* FlyingMovementController::Point(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    // Covers an empty list, an index out of range and a destroyed waypoint alike, so callers have
    // just nullptr to test.
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index].Alive()) return nullptr;
    return list[index]->transform();
}

engine::Transform* FlyingMovementController::PatrolPoint() {
    engine::Transform* point = Point(waypointsList, waypointCounter);
    if (point) return point;
    missing.Error("FlyingMovementController: no patrol waypoint to fly to; the patrol stops", this);
    // Clearing both flags keeps Update from asking for the missing waypoint again until a state
    // switches the patrol back on.
    startMoving = startRotatingToPoint = false;
    return nullptr;
}

engine::Transform* FlyingMovementController::SearchPoint() {
    engine::Transform* point = Point(searchingWaypointsList, searchingWaypointCounter);
    if (point) return point;
    missing.Error("FlyingMovementController: no search waypoint to fly to; the search stops", this);
    startSearching = startRotatingToSearchPoint = false;
    return nullptr;
}

bool FlyingMovementController::Arrived(const engine::Transform* point) const {
    // Squared on both sides: with the default distance of 10, any position whose squared distance
    // is at most 100 counts as arrived.
    return (transform()->position() - point->position()).sqrMagnitude() <= distanceToWaypoint * distanceToWaypoint;
}

engine::Transform* FlyingMovementController::GetPlayer() { return playerTransform.Alive(); }

void FlyingMovementController::StartFrontTilt() {
    if (FlyingObjectAnimations* a = flyingObjectAnimations.Alive()) a->StartFrontTilt();
}

void FlyingMovementController::StopTilts() {
    if (FlyingObjectAnimations* a = flyingObjectAnimations.Alive()) a->StopTilts();
}

void FlyingMovementController::StartFlightState() {
    startChasingPlayer = startSearching = startRotatingToSearchPoint = startAttacking = false;
    // Only the turn is requested; RotateToPoint sets startMoving once the drone faces the
    // waypoint.
    startRotatingToPoint = true;
}

void FlyingMovementController::StartChaseState() {
    startMoving = startRotatingToPoint = startSearching = startRotatingToSearchPoint = startAttacking = false;
    startChasingPlayer = true;
}

void FlyingMovementController::StartAttackState(int type) {
    startMoving = startRotatingToPoint = startChasingPlayer = startSearching = startRotatingToSearchPoint = false;
    // Both eight flags are raised again so that each attack picks a new entry point and flies to
    // it first. The curve parameter t is not reset, so the entry point lies where the last eight
    // left off.
    startAttacking = firstMovementToEight = getFirstPositionTiEight = true;
    attackType = type;
    StartFrontTilt();
}

void FlyingMovementController::StartSearchState() {
    startMoving = startRotatingToPoint = startAttacking = false;
    startRotatingToSearchPoint = true;
}

void FlyingMovementController::StopEverything() {
    startAttacking = startSearching = startRotatingToSearchPoint = startMoving = startRotatingToPoint = false;
    startCheckingObstacles = startChasingPlayer = false;
    // A search may have left the waypoints detached from the drone, so they are collected here
    // too.
    SetSearchingWaypointsToOriginalParent();
}

void FlyingMovementController::SetParentToSearchingWaypoints() {
    engine::Log::Info("PARENTS", this);
    engine::Transform* parent = searchingWaypointsParent.Alive();
    for (auto& point : searchingWaypointsList)
        if (engine::GameObject* g = point.Alive()) g->transform()->SetParent(parent, true);
}

void FlyingMovementController::SetSearchingWaypointsToOriginalParent() {
    for (size_t i = 0; i < searchingWaypointsList.size(); ++i) {
        engine::GameObject* g = searchingWaypointsList[i].Alive();
        if (!g) continue;
        // The parent comes first, because the stored positions are local to the drone and would
        // mean another place under any other parent.
        g->transform()->SetParent(transform(), false);
        if (i < searchingWaypointsPositionsArray.size()) g->transform()->SetLocalPosition(searchingWaypointsPositionsArray[i]);
    }
}

void FlyingMovementController::ForwardMove() {
    transform()->SetPosition(transform()->position() + transform()->forward() * (movementSpeed * engine::Time::deltaTime()));
}

void FlyingMovementController::Rise(float speed) {
    transform()->SetPosition(transform()->position() + transform()->up() * (speed * engine::Time::deltaTime()));
}

void FlyingMovementController::MoveTowardsWaypoint() {
    ForwardMove();
    engine::Transform* point = PatrolPoint();
    if (!point || !Arrived(point)) return;
    // Wraps round to the first waypoint: with three in the list, 2 becomes 0. PatrolPoint returned
    // a waypoint, so the list is not empty and the modulo is valid.
    waypointCounter = (waypointCounter + 1) % static_cast<int>(waypointsList.size());
    StopTilts();
    startMoving = false;
    startRotatingToPoint = true;
}

void FlyingMovementController::RotateToPoint(const Vector3& pointPosition, bool chasing, bool searching) {
    Vector3 look = pointPosition - transform()->position();
    // Levelling the direction lets a chasing drone turn towards the player without pitching up or
    // down at him.
    if (chasing) look.y = 0.0f;
    if (look.sqrMagnitude() < Vector3::kEpsilon) return;  // on the point: no direction to face
    Quaternion target = Quaternion::LookRotation(look);
    // Each frame covers a fraction of the angle that is left, so the turn slows towards its end.
    // At rotationSpeed 2 and a frame of 0.02 s the fraction is 0.04: 90 degrees off turns by 3.6,
    // and the next frame by a little less.
    Quaternion now = Quaternion::Slerp(transform()->rotation(), target, engine::Time::deltaTime() * rotationSpeed);
    transform()->SetRotation(now);
    if (Quaternion::Angle(now, target) >= kFacingDegrees) return;
    if (searching) {
        startRotatingToSearchPoint = startMoving = false;
        startSearching = true;
    } else {
        startRotatingToPoint = false;
        startMoving = true;
    }
    StartFrontTilt();
}

void FlyingMovementController::ChasePlayer() {
    ForwardMove();
    if (engine::Transform* player = playerTransform.Alive()) RotateToPoint(player->position(), true, false);
}

void FlyingMovementController::SearchPlayer() {
    // The first waypoint stands for the whole list in the parent test below, so it has to be alive
    // before it is used.
    if (searchingWaypointsList.empty() || !searchingWaypointsList[0].Alive()) {
        SearchPoint();  // reports the missing list and stops the search
        return;
    }
    // Waypoints still attached to the drone would move along with it and never come closer. They
    // are detached first, and this frame goes to that alone.
    if (searchingWaypointsList[0]->transform()->parent() == transform()) {
        SetParentToSearchingWaypoints();
        return;
    }
    ForwardMove();
    engine::Transform* point = SearchPoint();
    if (!point || !Arrived(point)) return;
    searchingWaypointCounter = (searchingWaypointCounter + 1) % static_cast<int>(searchingWaypointsList.size());
    StopTilts();
    startMoving = false;
    // startSearching stays on, so the drone keeps flying forward while it turns to the next search
    // point, unlike the patrol, which stops to turn.
    startRotatingToSearchPoint = true;
}

// Steps through at most one state per frame: an obstacle ahead starts a climb, a clear view ends
// it, ground found below means the drone is over the obstacle, and losing that ground starts the
// descent. Both rays start at pointToStartDetection and share the field `hit`, so each cast may
// overwrite the last result.
void FlyingMovementController::AvoidObstacles() {
    engine::Transform* from = pointToStartDetection.Alive();
    if (!from) {
        missing.Error("FlyingMovementController: no point to start obstacle detection from", this);
        return;
    }
    auto ahead = [&](float length) {
        return engine::Physics::Raycast(from->position(), from->forward(), hit, length, obstaclesLayerMask);
    };
    auto below = [&] {
        return engine::Physics::Raycast(from->position(), -from->up(), hit, rangeToDetect, obstaclesLayerMask);
    };
    switch (avoidingState) {
    case AvoidingState::startChecking:
        if (ahead(rangeToDetect)) {
            startMoving = false;
            avoidingState = AvoidingState::foundObstacle;
            StartRoutine("FlyUp", FlyUp());
        }
        break;
    case AvoidingState::foundObstacle:
        if (!ahead(rangeToDetect)) {
            // FlyUp has no end of its own; without this stop the drone would go on climbing.
            StopRoutine("FlyUp");
            avoidingState = AvoidingState::passingObstacle;
            startMoving = true;
        }
        break;
    case AvoidingState::passingObstacle:
        // Looks farther than the other states so that a second obstacle is noticed before any
        // descent: with rangeToDetect 8 the ray is 18 long. This test goes before the one below,
        // so an obstacle ahead wins when both rays hit.
        if (ahead(rangeToDetect + kPassingLookAhead))
            avoidingState = AvoidingState::startChecking;
        else if (below())
            avoidingState = AvoidingState::aboveObject;
        break;
    case AvoidingState::aboveObject:
        engine::Log::Info("ABove object", this);
        if (!below()) {
            // The descent runs on as a routine while the state returns to checking, so obstacles
            // are looked for on the way down as well.
            StartRoutine("FlyDown", FlyDown());
            avoidingState = AvoidingState::startChecking;
        }
        break;
    }
}

// Type 0 hovers on the spot and turns level towards the player; type 1 flies the figure eight
// around him. Other values do nothing.
void FlyingMovementController::StartAttacking() {
    if (attackType == 0) {
        engine::Transform* player = playerTransform.Alive();
        if (!player) return;
        Vector3 look = player->position() - transform()->position();
        look.y = 0.0f;
        if (look.sqrMagnitude() < Vector3::kEpsilon) return;
        transform()->SetRotation(Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(look),
                                                   engine::Time::deltaTime() * rotationSpeed));
    } else if (attackType == 1) {
        if (getFirstPositionTiEight) {
            getFirstPositionTiEight = false;
            GetFirstPositionToEight();
        }
        EightMovement();
    }
}

Vector3 FlyingMovementController::EightPoint(float param, const Vector3& centre, float height) const {
    // With size 10, parameter 0 gives the centre itself, π/4 gives about 5 in x and 7.07 in z, and
    // π/2 gives 0 in x and 10 in z. The eight is therefore twice as long in z as in x, and crosses
    // itself at the centre.
    return {std::sin(param) * std::cos(param) * size + centre.x, height, std::sin(param) * size + centre.z};
}

void FlyingMovementController::GetFirstPositionToEight() {
    engine::Transform* player = playerTransform.Alive();
    if (!player) return;
    // The drone's own height is used and not the player's, which keeps the curve level.
    heigth = transform()->position().y;
    firstPositionToEight = EightPoint(t, player->position(), heigth);
}

void FlyingMovementController::FirstMovementToEight() {
    Vector3 look = firstPositionToEight - transform()->position();
    if (look.sqrMagnitude() >= Vector3::kEpsilon) transform()->SetForward(look);
    ForwardMove();
    // The approach ends within this reach and not on the exact point, because a step of
    // ForwardMove could carry the drone past it.
    if (Vector3::Distance(transform()->position(), firstPositionToEight) <= kFirstPointReach) firstMovementToEight = false;
}

void FlyingMovementController::EightMovement() {
    engine::Transform* player = playerTransform.Alive();
    if (!player) return;
    heigth = transform()->position().y;
    if (firstMovementToEight) {
        FirstMovementToEight();
        return;
    }
    t += eightMovementSpeed * engine::Time::deltaTime();
    Vector3 centre = player->position();
    // The follower runs ahead on the same curve by offsetFollow. Facing it further down turns the
    // drone along its path without working out a tangent.
    Vector3 follower = EightPoint(t + offsetFollow, centre, heigth);
    if (engine::Transform* f = followObject.Alive()) f->SetPosition(follower);
    _trfollowObj = follower;
    _tr = EightPoint(t, centre, heigth);
    float x = std::sin(t) * std::cos(t);
    // Opens fire only while x is rising inside the window, and once until canShoot is set again.
    // With a lower bound of 0.3 and an upper one of 0.5, going from t = 0.3 (x about 0.28) to t =
    // 0.4 (about 0.36) fires; beyond π/4 x falls, so the same range passed on the way back does
    // not.
    if (minorXValueForShoot < x && xValue < x && x < maximumXValueForShoot && canShoot) {
        canShoot = false;
        if (FlyingObjectStatesController* brain = flyingObjectStatesController.Alive()) brain->canShoot = true;
    }
    // Stored after the test, which needs the previous frame's value to tell rising from falling.
    xValue = x;
    transform()->SetPosition(_tr);
    Vector3 look = follower - _tr;
    if (look.sqrMagnitude() >= Vector3::kEpsilon) transform()->SetForward(look);
}

engine::Routine FlyingMovementController::TakeOff() {
    if (FlyingObjectAnimations* a = flyingObjectAnimations.Alive()) a->StartBackTilt();
    Rise(takeOffSpeed);
    while (true) {
        co_await engine::WaitForEndOfFrame();
        // Tested before the last Rise, so the drone ends one step above the recorded
        // flyingPosition. From a start at 2 with a limit of 5, the take-off is done once the
        // height reaches 7.
        bool done = transform()->position().y >= originalPosition.y + takeOffDistanceLimit;
        if (done) {
            flyingPosition = transform()->position();
            StopTilts();
            // Obstacle checks and the states wait until here, so neither can steer the drone
            // during the take-off.
            startCheckingObstacles = true;
            if (FlyingObjectStatesController* brain = flyingObjectStatesController.Alive()) brain->startStates = true;
        }
        Rise(takeOffSpeed);
        if (done) co_return;
    }
}

engine::Routine FlyingMovementController::FlyUp() {
    while (true) {
        Rise(takeOffSpeed);
        co_await engine::WaitForEndOfFrame();
    }
}

// Sinks to the cruising height recorded by TakeOff, not to the ground. The height is read before
// the step, so one more step follows after it is reached.
engine::Routine FlyingMovementController::FlyDown() {
    Rise(-landingSpeed);
    while (true) {
        co_await engine::WaitForEndOfFrame();
        bool reached = transform()->position().y <= flyingPosition.y;
        Rise(-landingSpeed);
        if (reached) co_return;
    }
}

}  // namespace game
