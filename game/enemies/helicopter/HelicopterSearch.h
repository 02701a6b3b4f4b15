#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

class HelicopterStatesController;

/// The search patrol after the gun run lost the player: the search waypoints ride with the
/// helicopter and are left behind where the search begins; it flies them until it sees the player
/// (CHASING) or the time is up (FLYING and an ignore period).
class HelicopterSearch : public engine::MonoBehaviour {
    VANTREL_TYPE(HelicopterSearch, engine::MonoBehaviour)

    /// Search waypoints in visiting order; found by name under "HelicopterAuxObjects" when empty.
    std::vector<engine::Ref<engine::Transform>> searchingWaypointsList;
    /// Holds the search waypoints while a search runs.
    engine::Ref<engine::Transform> searchingWaypointsParentTransform;
    /// Layers the sight ray can hit.
    engine::LayerMask layerMask = engine::LayerMask(~(1 << 2));
    /// How long a search lasts without sight of the player, s.
    float secondsToStopSearching = 15.0f;
    engine::Ref<HelicopterStatesController> helicopterStates;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Transform> turretPointTransform;
    float chaseDistance = 60.0f;
    int waypointsCounter = 0;
    bool startFlying = false;

    void StartSearching();
    void StopSearching();
    /// The search waypoints become children of the helicopter again.
    void StartedToFly();
    void SetUpHelicopterSearch();

    static void Describe(engine::TypeBuilder<HelicopterSearch>& t);

private:
    void Start() override;
    void Update() override;
    void MoveThroughWaypoints();
    void PlayerIsInSight();
    void SetDestination();
    engine::Routine StopSearchingByTime();

    LogOnce missing;
};

}  // namespace game
