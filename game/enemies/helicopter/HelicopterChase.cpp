/*
 * Keeps the nav agent heading for the player between StartChasing and StopChasing, with
 * startChasing as the switch that Update reads. Each active frame tests the line of sight first
 * and then renews the destination, and a blocked ray is reported to the brain through
 * FromChaseToFly. The cached player transform also serves HelicopterAttack.
 */
#include "game/enemies/helicopter/HelicopterChase.h"

#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"
#include "game/enemies/helicopter/HelicopterAttack.h"
#include "game/enemies/helicopter/HelicopterSight.h"
#include "game/enemies/helicopter/HelicopterStatesController.h"
#include "game/player/FPSPlayer.h"

namespace game {

void HelicopterChase::Describe(engine::TypeBuilder<HelicopterChase>& t) {
    t.Field("playerTransform", &HelicopterChase::playerTransform)
        .Field("layerMask", &HelicopterChase::layerMask)
        .Method("StartChasing", &HelicopterChase::StartChasing)
        .Method("StopChasing", &HelicopterChase::StopChasing);
}

void HelicopterChase::SetUpHelicopterchase() {
    // Cleared first because GetPlayerTransform keeps any reference that is still alive.
    playerTransform = nullptr;
    GetPlayerTransform();
}

// Asks the locator again whenever the cached transform has died, and returns null while no player
// is registered.
engine::Transform* HelicopterChase::GetPlayerTransform() {
    if (!playerTransform.Alive()) {
        FPSPlayer* player = Locator::Get<FPSPlayer>();
        if (player) playerTransform = player->transform();
    }
    return playerTransform.Alive();
}

void HelicopterChase::Start() {
    helicopterStates = GetComponent<HelicopterStatesController>();
    // The turret point is copied once here. Without it PlayerIsInSight returns early, so sight
    // never ends the chase.
    if (auto* gun = GetComponent<HelicopterAttack>()) turretPointTransform = gun->GetTurretPointTransform();
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    if (HelicopterStatesController* brain = helicopterStates.Alive())
        chaseDistance = brain->GetChasingDistance();
    GetPlayerTransform();
}

void HelicopterChase::StartChasing() {
    // The destination is renewed before Resume, so the agent does not set off toward an old one.
    if (engine::Transform* player = GetPlayerTransform())
        if (engine::NavMeshAgent* agent = navMeshAgent.Alive()) agent->SetDestination(player->position());
    if (engine::NavMeshAgent* agent = navMeshAgent.Alive()) agent->Resume();
    startChasing = true;
}

void HelicopterChase::StopChasing() {
    startChasing = false;
    if (engine::NavMeshAgent* agent = navMeshAgent.Alive()) agent->Stop();
}

void HelicopterChase::Update() {
    if (!startChasing) return;
    PlayerIsInSight();
    ChasePlayer();
}

void HelicopterChase::PlayerIsInSight() {
    engine::Transform* turret = turretPointTransform.Alive();
    engine::Transform* player = GetPlayerTransform();
    if (!turret || !player) return;
    engine::RaycastHit hit;
    // A ray that hits nothing does not end the chase; giving up takes a hit on a collider without
    // the Player tag.
    if (!CastSightRay(turret, player->position(), chaseDistance, layerMask.value, hit)) return;
    if (hit.collider && !hit.collider->CompareTag("Player"))
        if (HelicopterStatesController* brain = helicopterStates.Alive()) brain->FromChaseToFly();
}

void HelicopterChase::ChasePlayer() {
    engine::Transform* player = GetPlayerTransform();
    engine::NavMeshAgent* agent = navMeshAgent.Alive();
    if (player && agent) agent->SetDestination(player->position());
}

}  // namespace game
