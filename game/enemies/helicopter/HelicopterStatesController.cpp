/*
 * Decides each frame whether the helicopter flies, chases, attacks or searches, and switches the
 * sibling components to match. Update first applies the range rule, which may change currentState,
 * then runs the entry actions of that state once, guarded by one flag per state. The public
 * From... methods write currentState from outside, and the switch follows when StatesMachine next
 * runs. Two timed routines alternate the attack type and blank the ranges through the same fields.
 */
#include "game/enemies/helicopter/HelicopterStatesController.h"

#include "engine/reflect/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/helicopter/HelicopterAnimations.h"
#include "game/enemies/helicopter/HelicopterAttack.h"
#include "game/enemies/helicopter/HelicopterChase.h"
#include "game/enemies/helicopter/HelicopterDamage.h"
#include "game/enemies/helicopter/HelicopterMovement.h"
#include "game/enemies/helicopter/HelicopterSearch.h"
#include "game/enemies/helicopter/HelicopterSecondaryAttack.h"

namespace game {

using engine::Vector3;

void HelicopterStatesController::Describe(engine::TypeBuilder<HelicopterStatesController>& t) {
    t.Field("currentState", &HelicopterStatesController::currentState)
        .Field("chaseDistance", &HelicopterStatesController::chaseDistance)
        .Field("attackDistance", &HelicopterStatesController::attackDistance)
        .Field("secondsToStopLooking", &HelicopterStatesController::secondsToStopLooking)
        .Field("secondsToChangeAttackType", &HelicopterStatesController::secondsToChangeAttackType)
        .Field("helicopterMovement", &HelicopterStatesController::helicopterMovement)
        .Field("helicopterChase", &HelicopterStatesController::helicopterChase)
        .Field("helicopterAttack", &HelicopterStatesController::helicopterAttack)
        .Field("helicopterSecondaryAttack", &HelicopterStatesController::helicopterSecondaryAttack)
        .Field("helicopterSearch", &HelicopterStatesController::helicopterSearch)
        .Field("helicopterAnimations", &HelicopterStatesController::helicopterAnimations)
        .Field("helicopterDamage", &HelicopterStatesController::helicopterDamage)
        .Method("InitializeObjects", &HelicopterStatesController::InitializeObjects)
        .Method("SetupHelicopter", &HelicopterStatesController::SetupHelicopter)
        .Method("AttackingManager", &HelicopterStatesController::AttackingManager)
        .Method("StopCheckingForPlayer", &HelicopterStatesController::StopCheckingForPlayer);
}

void HelicopterStatesController::InitializeObjects() {
    helicopterMovement = GetComponent<HelicopterMovement>();
    helicopterChase = GetComponent<HelicopterChase>();
    helicopterAttack = GetComponent<HelicopterAttack>();
    helicopterSecondaryAttack = GetComponent<HelicopterSecondaryAttack>();
    helicopterSearch = GetComponent<HelicopterSearch>();
    helicopterAnimations = GetComponent<HelicopterAnimations>();
    helicopterDamage = GetComponent<HelicopterDamage>();
}

void HelicopterStatesController::SetupHelicopter() {
    // Movement stands for the whole set here and in Awake: if its link is alive, the others are
    // taken as filled.
    if (!helicopterMovement.Alive()) InitializeObjects();
    // These equal the header's defaults, so running the set-up puts tuned ranges and times back to
    // them.
    chaseDistance = 60.0f;
    attackDistance = 40.0f;
    secondsToStopLooking = 12.0f;
    secondsToChangeAttackType = 10.0f;
    // Each set-up reports what it could not find and the later ones still run: a missing
    // waypoint parent must not leave the damage unset.
    if (HelicopterMovement* m = helicopterMovement.Alive()) m->SetupHelicopterMovement();
    if (HelicopterChase* c = helicopterChase.Alive()) c->SetUpHelicopterchase();
    if (HelicopterAttack* a = helicopterAttack.Alive()) a->SetUpHelicopterAttack();
    if (HelicopterSecondaryAttack* b = helicopterSecondaryAttack.Alive()) b->SetUpHelicopterSecondaryAttack();
    if (HelicopterSearch* s = helicopterSearch.Alive()) s->SetUpHelicopterSearch();
    if (HelicopterAnimations* a = helicopterAnimations.Alive()) a->SetUpHelicopterAnimations();
    if (HelicopterDamage* d = helicopterDamage.Alive()) d->SetUpHelicopterDamage();
}

void HelicopterStatesController::Awake() {
    if (!helicopterMovement.Alive()) InitializeObjects();
}

void HelicopterStatesController::Start() {
    if (HelicopterChase* c = helicopterChase.Alive()) playerTransform = c->GetPlayerTransform();
}

void HelicopterStatesController::Update() {
    StatesController();
    StatesMachine();
}

void HelicopterStatesController::StatesController() {
    // A search ends by an explicit call and a bomb run by the timer, not by distance; without this
    // exit the range rule would overwrite them within a frame.
    if (currentState == States::SEARCHING || secondaryAttackActivated) return;
    if (!playerTransform.Alive())
        if (HelicopterChase* c = helicopterChase.Alive()) playerTransform = c->GetPlayerTransform();
    engine::Transform* player = playerTransform.Alive();
    if (!player) return;
    // Squared distances avoid a square root. At 50 m, 2500 lies between 1600 and 3600, which gives
    // CHASING; exactly 40 m gives ATTACKING and exactly 60 m still CHASING.
    float d2 = (player->position() - transform()->position()).sqrMagnitude();
    if (d2 <= chaseDistance * chaseDistance && d2 > attackDistance * attackDistance)
        currentState = States::CHASING;
    else if (d2 <= attackDistance * attackDistance)
        currentState = States::ATTACKING;
    else
        currentState = States::FLYING;
}

// Each entry lowers its own flag and raises the other three, so its actions run once and a change
// of state triggers the next entry. toFly starts false, so the initial FLYING state runs no entry
// actions.
void HelicopterStatesController::SetFlags(bool fly, bool chase, bool attack, bool search) {
    toFly = fly;
    toChase = chase;
    toAttack = attack;
    toSearch = search;
}

void HelicopterStatesController::StatesMachine() {
    HelicopterMovement* movement = helicopterMovement.Alive();
    HelicopterChase* chase = helicopterChase.Alive();
    HelicopterAttack* gun = helicopterAttack.Alive();
    HelicopterSecondaryAttack* bombs = helicopterSecondaryAttack.Alive();
    HelicopterSearch* search = helicopterSearch.Alive();
    switch (currentState) {
        case States::FLYING:
            if (!toFly) return;
            SetFlags(false, true, true, true);
            if (chase) chase->StopChasing();
            if (gun) gun->StopAttackingMode();
            if (search) search->StopSearching();
            StopSecondaryAttack();
            StopRoutine("AttackingManager");
            if (movement) movement->ContinueFlying();
            return;
        case States::CHASING:
            if (!toChase) return;
            SetFlags(true, false, true, true);
            if (movement) movement->StopFlying();
            if (gun) gun->StopAttackingMode();
            if (search) search->StopSearching();
            StopSecondaryAttack();
            StopRoutine("AttackingManager");
            if (chase) chase->StartChasing();
            return;
        case States::ATTACKING:
            if (!toAttack) return;
            SetFlags(true, true, false, true);
            if (movement) movement->StopFlying();
            if (chase) chase->StopChasing();
            if (search) search->StopSearching();
            // The timer restarts on every entry, whether from another state or because
            // AttackingManager raised toAttack, so each run gets its full time.
            StopRoutine("AttackingManager");
            StartRoutine("AttackingManager", AttackingManager());
            if (attackType == 1) {
                if (gun) gun->StopAttackingMode();
                // Keeps the range rule off, so the helicopter stays in ATTACKING even if the run
                // carries it beyond attackDistance.
                secondaryAttackActivated = true;
                if (bombs) bombs->StartAttack();
            } else {
                if (bombs) bombs->StopAttack();
                secondaryAttackActivated = false;
                if (gun) gun->StartAttackingMode();
            }
            return;
        case States::SEARCHING:
            if (!toSearch) return;
            SetFlags(true, true, true, false);
            if (movement) movement->StopFlying();
            if (chase) chase->StopChasing();
            if (gun) gun->StopAttackingMode();
            StopSecondaryAttack();
            StopRoutine("AttackingManager");
            if (search) search->StartSearching();
            return;
    }
}

// The state alone would not hold: the range rule would pick up a nearby player on the next Update.
// The routine's zeroed ranges keep it at FLYING.
void HelicopterStatesController::FromSearchToFly() {
    currentState = States::FLYING;
    // A second copy would save the zeroed ranges and restore them for good.
    if (RunningRoutines("StopCheckingForPlayer") == 0)
        StartRoutine("StopCheckingForPlayer", StopCheckingForPlayer());
}

// The flying, chasing and searching entries all come through here, so the reset of attackType
// makes the next attack open with a gun run.
void HelicopterStatesController::StopSecondaryAttack() {
    if (HelicopterSecondaryAttack* b = helicopterSecondaryAttack.Alive()) b->StopAttack();
    secondaryAttackActivated = false;
    attackType = 0;
}

// Leaves the switch itself to StatesMachine: raising toAttack makes the ATTACKING entry run again
// with the flipped type. With 10 s runs the type goes 0, 1, 0: gun until 10 s, bombs until 20 s,
// then gun again.
engine::Routine HelicopterStatesController::AttackingManager() {
    co_await engine::WaitForSeconds(secondsToChangeAttackType);
    toAttack = true;
    attackType = 1 - attackType;
}

// The saved ranges live in the routine's frame across the wait, so stopping it midway would leave
// both ranges at 0. Until then any distance above 0 gives FLYING, and GetChasingDistance and
// GetAttackDistance return 0 as well.
engine::Routine HelicopterStatesController::StopCheckingForPlayer() {
    float savedChase = chaseDistance, savedAttack = attackDistance;
    chaseDistance = 0.0f;
    attackDistance = 0.0f;
    co_await engine::WaitForSeconds(secondsToStopLooking);
    chaseDistance = savedChase;
    attackDistance = savedAttack;
}

}  // namespace game
