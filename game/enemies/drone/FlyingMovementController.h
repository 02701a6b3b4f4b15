#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

class FlyingObjectAnimations;
class FlyingObjectStatesController;

/// The drone's flight: it moves and turns its own transform (no agent, no physics). The brain
/// switches motions on and off through the Start...State operations; every frame the update
/// carries out the motions that are on, in a fixed order, so several can add up.
class FlyingMovementController : public engine::MonoBehaviour {
    VANTREL_TYPE(FlyingMovementController, engine::MonoBehaviour)

    enum class AvoidingState { startChecking = 0, foundObstacle = 1, passingObstacle = 2, aboveObject = 3 };

    float takeOffSpeed = 0.0f;
    /// Height above the start at which the take-off ends.
    float takeOffDistanceLimit = 0.0f;
    float landingSpeed = 0.0f;
    float movementSpeed = 0.0f;
    /// Each frame a turn covers the fraction frame time × rotationSpeed of the way to its target.
    float rotationSpeed = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> waypointsList;
    /// Children of the drone until a search leaves them in place.
    std::vector<engine::Ref<engine::GameObject>> searchingWaypointsList;
    engine::Ref<engine::Transform> searchingWaypointsParent;
    float distanceToWaypoint = 10.0f;
    std::vector<engine::Vector3> searchingWaypointsPositionsArray;
    engine::Ref<engine::Transform> pointToStartDetection;
    float rangeToDetect = 0.0f;
    engine::LayerMask obstaclesLayerMask;
    /// The player; taken from the locator's player when the scene leaves it empty.
    engine::Ref<engine::Transform> playerTransform;
    float size = 10.0f;
    float eightMovementSpeed = 1.0f;
    engine::Ref<engine::Transform> followObject;
    engine::Vector3 _trfollowObj;
    float offsetFollow = 1.0f;
    float minorXValueForShoot = 0.0f;
    /// Upper bound of the volley window; x = sin t · cos t never passes 0.5.
    float maximumXValueForShoot = 0.5f;
    engine::Vector3 _tr;
    float t = 0.0f;
    float heigth = 20.0f;
    engine::Ref<FlyingObjectAnimations> flyingObjectAnimations;
    engine::Vector3 originalPosition;
    engine::Vector3 flyingPosition;
    int waypointCounter = 0, searchingWaypointCounter = 0;
    AvoidingState avoidingState = AvoidingState::startChecking;
    engine::RaycastHit hit;
    engine::Ref<FlyingObjectStatesController> flyingObjectStatesController;
    engine::Vector3 firstPositionToEight;

    bool startTakingOff = true, startLanding = false, startMoving = false, startRotatingToPoint = false;
    bool startCheckingObstacles = false, startChasingPlayer = false, startSearching = false;
    bool startRotatingToSearchPoint = false, setParent = false, startEightMovement = false;
    bool startAttacking = false, firstMovementToEight = true, getFirstPositionTiEight = true, canShoot = true;
    int attackType = 0;
    float xValue = 0.0f;

    void StartFlightState();
    void StartChaseState();
    void StartAttackState(int type);
    void StartSearchState();
    void StopEverything();
    /// Leaves the search waypoints where they are while the drone flies through them.
    void SetParentToSearchingWaypoints();
    /// Takes the search waypoints back under the drone at their first local positions.
    void SetSearchingWaypointsToOriginalParent();
    engine::Transform* GetPlayer();
    void SetCanShoot(bool value) { canShoot = value; }

    /// The figure-eight point for parameter `param` around `centre` at height `height`.
    engine::Vector3 EightPoint(float param, const engine::Vector3& centre, float height) const;

    static void Describe(engine::TypeBuilder<FlyingMovementController>& t);

private:
    void Start() override;
    void Update() override;

    void ForwardMove();
    void MoveTowardsWaypoint();
    void RotateToPoint(const engine::Vector3& pointPosition, bool chasing, bool searching);
    void ChasePlayer();
    void SearchPlayer();
    void AvoidObstacles();
    void StartAttacking();
    void GetFirstPositionToEight();
    void EightMovement();
    void FirstMovementToEight();
    void Rise(float speed);
    void StartFrontTilt();
    void StopTilts();
    /// The current patrol / search waypoint, or nullptr (logged once) when the list cannot serve.
    engine::Transform* PatrolPoint();
    engine::Transform* SearchPoint();
    static engine::Transform* Point(const std::vector<engine::Ref<engine::GameObject>>& list, int index);
    bool Arrived(const engine::Transform* point) const;

    engine::Routine TakeOff();
    engine::Routine FlyUp();
    engine::Routine FlyDown();

    LogOnce missing;
};

}  // namespace game
