#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

class AttackController;
class TankAIController;
class TankStateController;

/// The tank's quiet work: patrolling its waypoints, bringing the turret to rest, and searching
/// the player's last known position.
class TankIdle : public engine::MonoBehaviour {
    VANTREL_TYPE(TankIdle, engine::MonoBehaviour)

    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<TankAIController> _tankAIController;
    engine::Ref<AttackController> _attackController;
    engine::Ref<TankStateController> _tankStateController;
    engine::Ref<engine::Transform> _tankHead;
    std::vector<engine::Ref<engine::Transform>> wayPoints;
    /// The waypoint driven to.
    int lastIndex = 0;
    /// A search timer runs.
    bool waitingToFoundTarget = false;

    /// Within 5 of the current waypoint, picks a random one; drives to the current one.
    void ChooseWayPoint();
    /// Turns the turret head back towards rest.
    void IsNotAiming();
    /// One patrol step and turret rest.
    void IsAIIdle();
    /// Drives to the last known position; ends the search there or when its timer runs out.
    void IsAISearching();
    engine::Routine ReturnToIdle();

    static void Describe(engine::TypeBuilder<TankIdle>& t);

private:
    void Start() override;
    void BackToIdle();

    LogOnce missing;
};

}  // namespace game
