/*
 * Decides what the drone does and starts the matching flight, shooting and timers. Update does
 * nothing until SetStartState(true); from then on ChooseState sets controllerStates and RunState
 * acts on it in the same frame. The start flags make entry work run once: a state clears its own
 * flag on entry and raises those of the others. Named routines change the shared fields after
 * delays, and RunState picks those changes up in a later frame, so stopping a routine by name
 * cancels what it had yet to do. DestroyVehicle ends it all.
 */
#include "game/enemies/drone/FlyingObjectStatesController.h"

#include "engine/reflect/FieldCodec.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/enemies/drone/FlyingMovementController.h"
#include "game/enemies/drone/FlyingObjectAttack.h"
#include "game/enemies/drone/FlyingObjectDamaged.h"
#include "game/weapons/CubePickupManager.h"

namespace game {

using engine::Vector3;
using State = FlyingObjectStatesController::ControllerStates;

void FlyingObjectStatesController::Describe(engine::TypeBuilder<FlyingObjectStatesController>& t) {
    t.Field("cubeManager", &FlyingObjectStatesController::cubeManager)
        .Field("numberOfCubes", &FlyingObjectStatesController::numberOfCubes)
        .Field("secondsToWaitForChase", &FlyingObjectStatesController::secondsToWaitForChase)
        .Field("secondsToWaitForSearching", &FlyingObjectStatesController::secondsToWaitForSearching)
        .Field("secondsToStopSearching", &FlyingObjectStatesController::secondsToStopSearching)
        .Field("secondsToChangeAttack", &FlyingObjectStatesController::secondsToChangeAttack)
        .Method("DestroyVehicle", &FlyingObjectStatesController::DestroyVehicle);
}

void FlyingObjectStatesController::Start() {
    flyingMovementController = GetComponent<FlyingMovementController>();
    if (FlyingMovementController* flight = flyingMovementController.Alive()) player = flight->GetPlayer();
    flyingObjectAttack = GetComponent<FlyingObjectAttack>();
    if (FlyingObjectAttack* gun = flyingObjectAttack.Alive()) {
        // Copied once: changing the ranges on the turret after this point has no effect on the
        // choice of state.
        listenerRange = gun->listenerRange;
        attackRange = gun->attackRange;
        rangeToSearch = gun->rangeToSearch;
    }
    flyingObjectDamaged = GetComponent<FlyingObjectDamaged>();
    if (!cubeManager.Alive()) cubeManager = Locator::Get<CubePickupManager>();
}

void FlyingObjectStatesController::Update() {
    if (!startStates) return;
    // The flight may not have had a player yet when Start ran, so it is asked again until it has
    // one.
    if (!player.Alive())
        if (FlyingMovementController* flight = flyingMovementController.Alive()) player = flight->GetPlayer();
    // ChooseState and RunState use these three pointers without checking them and rely on this
    // test.
    if (!player.Alive() || !flyingObjectAttack.Alive() || !flyingMovementController.Alive()) {
        missing.Error("FlyingObjectStatesController: no player, turret or flight to work with; the drone stays put", this);
        return;
    }
    ChooseState();
    RunState();
}

void FlyingObjectStatesController::ChooseState() {
    FlyingObjectAttack* gun = flyingObjectAttack.Alive();
    Vector3 target = player->position();
    Vector3 offset = target - transform()->position();
    float d = offset.magnitude();
    float h = Vector3(offset.x, 0.0f, offset.z).magnitude();
    // With listenerRange 50, attackRange 30 and rangeToSearch 5, a player 40 away gets the sight
    // test, one 20 away and 15 to the side gets the aim test, one 20 away but only 3 to the side
    // counts as underneath, and one 60 away and well to the side means flight. While attackType is
    // 1 no branch changes the state, so a figure-eight is not broken off from here.
    if (attackRange < d && d <= listenerRange && attackType == 0) {
        // Keeps the SEARCH state until StopSearching lowers the flag.
        if (isSearching) return;
        // Both flags are raised on entering an attack. Until WaitToChase lowers them the current
        // state is kept, so a player who steps just out of range does not end the attack at once.
        if (fromAttackToChase && waitToChaseAgain) {
            // One re-chase delay at a time: a copy per frame would all end together anyway.
            if (RunningRoutines("WaitToChase") == 0) StartRoutine("WaitToChase", WaitToChase());
            return;
        }
        controllerStates = gun->IsInSight(target) ? State::CHASE : State::FLIGHT;
    } else if (d <= attackRange && h > rangeToSearch && attackType == 0) {
        if (gun->AimToPlayer(target)) {
            controllerStates = State::ATTACK;
        } else if (waitToSearch) {
            // Losing the line of fire does not change the state yet. The flag lets only one
            // WaitToSearch start, and it is raised again on entering an attack or when the attack
            // type switches.
            waitToSearch = false;
            StartRoutine("WaitToSearch", WaitToSearch());
        }
    } else if (h <= rangeToSearch) {
        // A lowered waitToSearch means that a search is pending or this branch has already chosen
        // FLIGHT, so the state is left as it is.
        if (attackType == 1 || !waitToSearch) return;
        waitToSearch = false;
        controllerStates = State::FLIGHT;
    } else if (attackType != 1) {
        controllerStates = State::FLIGHT;
    }
}

void FlyingObjectStatesController::RunState() {
    FlyingMovementController* flight = flyingMovementController.Alive();
    switch (controllerStates) {
    case State::FLIGHT:
        startSearchState = startAttackState = startChaseState = true;
        isShooting = false;
        if (!startFlightState) break;
        startFlightState = false;
        // The timer belongs to ATTACK. Left running, it would flip attackType during flight and
        // block the choices in ChooseState.
        StopRoutine("WaitToChangeAttack");
        flight->StartFlightState();
        break;
    case State::CHASE:
        startFlightState = startSearchState = startAttackState = true;
        isShooting = false;
        if (!startChaseState) break;
        startChaseState = false;
        StopRoutine("WaitToChangeAttack");
        flight->StartChaseState();
        break;
    case State::ATTACK:
        startFlightState = startSearchState = startChaseState = true;
        if (startAttackState) {
            // Cancels a search that is pending or under way. StopSearching would have given the
            // waypoints back to their parent, so that has to be done here in its place.
            StopRoutine("WaitToSearch");
            StopRoutine("StopSearching");
            flight->SetSearchingWaypointsToOriginalParent();
            fromAttackToChase = waitToChaseAgain = waitToSearch = true;
            startAttackState = false;
            // Stopped and started again so that a new attack gets the full time before its first
            // switch.
            StopRoutine("WaitToChangeAttack");
            StartRoutine("WaitToChangeAttack", WaitToChangeAttack());
            attackType = 0;
            flight->StartAttackState(0);
        }
        // Lowered here and raised again by the burst when its pause is over, so hovering bursts do
        // not overlap.
        if (canShoot) {
            canShoot = false;
            StartRoutine("StartShooting", StartShooting());
        }
        if (attackChanged) {
            attackChanged = false;
            // The new attack type gets its own chance to start a search after losing the player.
            waitToSearch = true;
            flight->StartAttackState(attackType);
        }
        break;
    case State::SEARCH:
        startFlightState = startAttackState = startChaseState = true;
        isShooting = false;
        if (!startSearchState) break;
        startSearchState = false;
        StopRoutine("WaitToChangeAttack");
        flight->StartSearchState();
        break;
    case State::EXPLODE: break;
    }
}

engine::Routine FlyingObjectStatesController::StartShooting() {
    FlyingObjectAttack* gun = flyingObjectAttack.Alive();
    if (!gun) co_return;
    // The type is read once, so a burst that has begun as a hovering one finishes that way even if
    // attackType switches in the middle.
    if (attackType == 0) {
        // The count is a float and is in effect rounded up: 2.5 gives three bullets. With 3
        // bullets, a bulletRate of 0.2 and a fireRate of 1, canShoot comes back after 1.6 seconds.
        for (int i = 0; static_cast<float>(i) < gun->numberOfBulletsPerFire; ++i) {
            // The player's position is read for each bullet, so the burst follows him; if he is
            // gone the bullet is left out but its wait still passes.
            if (engine::Transform* p = player.Alive()) gun->Shoot(p->position());
            co_await engine::WaitForSeconds(gun->bulletRate);
        }
        co_await engine::WaitForSeconds(gun->fireRate);
        canShoot = true;
    } else {
        for (int i = 0; static_cast<float>(i) < gun->numberOfBulletsPerFireForEight; ++i) {
            gun->Shoot2();
            co_await engine::WaitForSeconds(gun->bulletRateForEight);
        }
        co_await engine::WaitForSeconds(gun->fireRateForEight);
        // After a figure-eight burst the flight's flag is raised and not this class's own
        // canShoot, so RunState does not start another burst by itself.
        if (FlyingMovementController* flight = flyingMovementController.Alive()) flight->canShoot = true;
    }
}

engine::Routine FlyingObjectStatesController::WaitToChangeAttack() {
    while (true) {
        co_await engine::WaitForSeconds(secondsToChangeAttack);
        attackChanged = true;
        if (attackType == 1) {
            attackType = 0;
            // The figure-eight burst did not raise this flag, so hovering fire could not resume
            // without it.
            canShoot = true;
        } else {
            attackType = 1;
        }
    }
}

engine::Routine FlyingObjectStatesController::WaitToSearch() {
    if (FlyingMovementController* flight = flyingMovementController.Alive()) flight->SetParentToSearchingWaypoints();
    co_await engine::WaitForSeconds(secondsToWaitForSearching);
    isShooting = false;
    isSearching = true;
    controllerStates = State::SEARCH;
    // StopRoutine below can cut a burst off before it raises canShoot itself, and the next attack
    // would then never shoot.
    canShoot = true;
    StopRoutine("StartShooting");
    StartRoutine("StopSearching", StopSearching());
}

engine::Routine FlyingObjectStatesController::StopSearching() {
    co_await engine::WaitForSeconds(secondsToStopSearching);
    isSearching = false;
    // Undoes the parent change made at the start of WaitToSearch.
    if (FlyingMovementController* flight = flyingMovementController.Alive()) flight->SetSearchingWaypointsToOriginalParent();
}

engine::Routine FlyingObjectStatesController::WaitToChase() {
    co_await engine::WaitForSeconds(secondsToWaitForChase);
    fromAttackToChase = false;
    waitToChaseAgain = false;
}

void FlyingObjectStatesController::DestroyVehicle() {
    // Several hits in one frame can each bring the health to zero: the drone dies once.
    if (dead) return;
    dead = true;
    // Keeps Update from choosing states or starting bursts in the time before the object is really
    // gone.
    startStates = false;
    if (FlyingMovementController* flight = flyingMovementController.Alive()) flight->StopEverything();
    FlyingObjectDamaged* health = flyingObjectDamaged.Alive();
    // Fetched while the drone still exists. It may be null, and the cubes are spawned with it all
    // the same.
    engine::Material* body = health ? health->GetVehicleMaterial() : nullptr;
    if (CubePickupManager* cubes = cubeManager.Alive()) {
        for (int i = 0; i < numberOfCubes; ++i) cubes->SpawnBlocks(transform()->position(), body);
    } else if (numberOfCubes > 0) {
        missing.Error("FlyingObjectStatesController: no cube manager for the drone's burst", this);
    }
    engine::Object::Destroy(gameObject());
}

}  // namespace game
