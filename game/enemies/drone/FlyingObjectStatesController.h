#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

class CubePickupManager;
class FlyingMovementController;
class FlyingObjectAttack;
class FlyingObjectDamaged;

/// The drone's brain. Once the flight has taken off it picks a state every frame from the
/// distance to the player and the turret's two ray tests, switches the flight to match, and runs
/// the timed bursts while attacking.
class FlyingObjectStatesController : public engine::MonoBehaviour {
    VANTREL_TYPE(FlyingObjectStatesController, engine::MonoBehaviour)

    enum class ControllerStates { FLIGHT = 0, CHASE = 1, ATTACK = 2, SEARCH = 3, EXPLODE = 4 };

    /// Bursts the drone into cubes at death; the level's manager when the scene leaves it empty.
    engine::Ref<CubePickupManager> cubeManager;
    int numberOfCubes = 0;
    float secondsToWaitForChase = 0.0f;
    float secondsToWaitForSearching = 0.0f;
    float secondsToStopSearching = 0.0f;
    float secondsToChangeAttack = 0.0f;
    float listenerRange = 0.0f, attackRange = 0.0f, rangeToSearch = 0.0f;
    int attackType = 0;
    bool startStates = false;
    bool fromAttackToChase = false;
    bool waitToChaseAgain = false;
    bool waitToSearch = true;
    bool isSearching = false;
    bool startFlightState = true, startSearchState = false, startAttackState = false, startChaseState = false;
    bool attackChanged = false;
    bool isShooting = false;
    bool canShoot = true;
    engine::Ref<engine::Transform> player;
    engine::RaycastHit hit;
    ControllerStates controllerStates = ControllerStates::FLIGHT;
    engine::Ref<FlyingObjectAttack> flyingObjectAttack;
    engine::Ref<FlyingMovementController> flyingMovementController;
    engine::Ref<FlyingObjectDamaged> flyingObjectDamaged;

    /// Answer to "DestroyVehicle": stops the flight and bursts the drone into cubes, once.
    void DestroyVehicle();
    void SetStartState(bool value) { startStates = value; }
    bool Dead() const { return dead; }

    static void Describe(engine::TypeBuilder<FlyingObjectStatesController>& t);

private:
    void Start() override;
    void Update() override;
    void ChooseState();
    void RunState();

    engine::Routine StartShooting();
    engine::Routine WaitToChangeAttack();
    engine::Routine WaitToSearch();
    engine::Routine StopSearching();
    engine::Routine WaitToChase();

    bool dead = false;
    LogOnce missing;
};

}  // namespace game
