#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

class HelicopterAnimations;
class HelicopterSearch;
class HelicopterSecondaryAttack;

/// The flight: take-off, the patrol of its waypoints and the height changes of the gun run. The
/// flying height is the agent's base offset and stays between distanceToGoDown and
/// takeOffDistanceLimit once in the air.
class HelicopterMovement : public engine::MonoBehaviour {
    VANTREL_TYPE(HelicopterMovement, engine::MonoBehaviour)

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    /// Not read.
    float takeOffSpeed = 0.0f;
    /// Flying height of the patrol, m above the mesh.
    float takeOffDistanceLimit = 24.0f;
    /// Agent speed, m/s.
    float movementSpeed = 10.0f;
    /// Agent turn rate, degrees/s.
    float rotationSpeed = 100.0f;
    /// Patrol waypoints in visiting order; found under "HelicopterAuxObjects" when empty.
    std::vector<engine::Ref<engine::Transform>> waypointsList;
    /// Flying height of the gun run, m above the mesh.
    float distanceToGoDown = 18.0f;
    /// Test switch: the next frame stops the patrol.
    bool stopMoving = false;
    bool startMoving = false;
    int waypointsCounter = 0;
    engine::Vector3 originalPosition, flyingPosition;

    /// Height change per step, m.
    static constexpr float kHeightStep = 0.2f;

    void StartTakingOff();
    void StopFlying();
    void ContinueFlying();
    void GoDownToAttack();
    void GoUpAgain();
    void SetupHelicopterMovement();

    static void Describe(engine::TypeBuilder<HelicopterMovement>& t);

private:
    void Start() override;
    void Update() override;
    void MoveThroughWaypoints();
    void SetNextWaypoint();
    /// The current patrol waypoint, or nullptr (logged) without one.
    engine::Transform* CurrentWaypoint();
    /// One step of at most kHeightStep toward `height`; true once there.
    bool StepHeightTowards(float height);
    engine::Routine TakeOff();
    engine::Routine GoDown();
    engine::Routine GoUp();

    engine::Ref<HelicopterAnimations> helicopterAnimations;
    engine::Ref<HelicopterSearch> helicopterSearch;
    engine::Ref<HelicopterSecondaryAttack> helicopterSecondaryAttack;
    LogOnce missing;
};

}  // namespace game
