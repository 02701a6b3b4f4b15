/*
 * Flies a search patrol with a time limit while looking for the player from the turret.
 * StartSearching leaves the waypoints behind, sends the agent to the current one and starts the
 * timer; Update then moves on from point to point and casts a sight ray each frame. A sighting or
 * the end of the time is only reported to the states controller. The search itself lasts until
 * StopSearching clears startFlying, stops the timer and takes the waypoints back on board.
 */
#include "game/enemies/helicopter/HelicopterSearch.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/helicopter/HelicopterAttack.h"
#include "game/enemies/helicopter/HelicopterChase.h"
#include "game/enemies/helicopter/HelicopterSight.h"
#include "game/enemies/helicopter/HelicopterStatesController.h"

namespace game {

void HelicopterSearch::Describe(engine::TypeBuilder<HelicopterSearch>& t) {
    t.Field("searchingWaypointsList", &HelicopterSearch::searchingWaypointsList)
        .Field("searchingWaypointsParentTransform", &HelicopterSearch::searchingWaypointsParentTransform)
        .Field("layerMask", &HelicopterSearch::layerMask)
        .Field("secondsToStopSearching", &HelicopterSearch::secondsToStopSearching)
        .Method("StopSearchingByTime", &HelicopterSearch::StopSearchingByTime);
}

void HelicopterSearch::SetUpHelicopterSearch() {
    searchingWaypointsList.clear();
    engine::Transform* aux = FindActiveTransform("HelicopterAuxObjects");
    if (!aux) {
        missing.Error("HelicopterSearch: no \"HelicopterAuxObjects\" in the scene", this);
    } else {
        for (engine::Transform* t : ActiveDescendants(aux)) {
            const std::string& name = t->gameObject()->GetName();
            // The exact name must be tested first, because "SearchingWaypointsParent" also
            // contains "SearchingWaypoint". Otherwise the holder would land in the list and
            // StartSearching would try to make it its own parent.
            if (name == "SearchingWaypointsParent")
                searchingWaypointsParentTransform = t;
            else if (name.find("SearchingWaypoint") != std::string::npos)
                searchingWaypointsList.emplace_back(t);
        }
    }
    secondsToStopSearching = 15.0f;
}

void HelicopterSearch::Start() {
    if (searchingWaypointsList.empty()) {
        // The set-up writes the default of 15 s, so a time tuned in the scene is saved around it.
        float seconds = secondsToStopSearching;
        SetUpHelicopterSearch();
        secondsToStopSearching = seconds;
    }
    helicopterStates = GetComponent<HelicopterStatesController>();
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    if (auto* gun = GetComponent<HelicopterAttack>()) turretPointTransform = gun->GetTurretPointTransform();
    if (HelicopterStatesController* brain = helicopterStates.Alive())
        chaseDistance = brain->GetChasingDistance();
}

void HelicopterSearch::SetDestination() {
    engine::NavMeshAgent* agent = navMeshAgent.Alive();
    if (searchingWaypointsList.empty() || !agent) return;
    waypointsCounter = std::clamp(waypointsCounter, 0, static_cast<int>(searchingWaypointsList.size()) - 1);
    engine::Transform* point = searchingWaypointsList[static_cast<size_t>(waypointsCounter)].Alive();
    if (!point) return;
    agent->SetDestination(point->position());
    agent->Resume();
    engine::Log::Info("Destination: " + point->position().ToString(1), this);
}

void HelicopterSearch::StartSearching() {
    if (searchingWaypointsList.empty()) {
        missing.Error("HelicopterSearch: no search waypoints; the helicopter hovers instead of searching",
                      this);
    } else {
        ReparentAll(searchingWaypointsList, searchingWaypointsParentTransform.Alive());
        SetDestination();
    }
    // Set even without waypoints: the helicopter then searches from where it hovers, and the timer
    // still brings the search to an end.
    startFlying = true;
    StartRoutine("StopSearchingByTime", StopSearchingByTime());
}

void HelicopterSearch::StopSearching() {
    StartedToFly();
    if (engine::NavMeshAgent* agent = navMeshAgent.Alive()) agent->Stop();
    startFlying = false;
    // A timer left running would report into a later state: if the player is seen 5 s into a 15 s
    // search, it would still call FromSearchToFly 10 s later.
    StopRoutine("StopSearchingByTime");
}

void HelicopterSearch::StartedToFly() { ReparentAll(searchingWaypointsList, transform()); }

void HelicopterSearch::Update() {
    if (!startFlying) return;
    MoveThroughWaypoints();
    PlayerIsInSight();
}

void HelicopterSearch::MoveThroughWaypoints() {
    engine::NavMeshAgent* agent = navMeshAgent.Alive();
    // Coming within 10 of the point is enough, so the helicopter turns to the next one without
    // halting. The empty test also keeps the modulo below from dividing by zero.
    if (searchingWaypointsList.empty() || !agent || agent->remainingDistance() > 10.0f) return;
    waypointsCounter = (waypointsCounter + 1) % static_cast<int>(searchingWaypointsList.size());
    SetDestination();
}

void HelicopterSearch::PlayerIsInSight() {
    engine::Transform* turret = turretPointTransform.Alive();
    auto* chase = GetComponent<HelicopterChase>();
    engine::Transform* player = chase ? chase->GetPlayerTransform() : nullptr;
    if (!turret || !player) return;
    engine::RaycastHit hit;
    if (!CastSightRay(turret, player->position(), chaseDistance, layerMask.value, hit) || !hit.collider)
        return;
    engine::Log::Info(hit.collider->tag(), this);
    // Only the first collider on the ray counts, so a wall in between hides the player.
    if (hit.collider->CompareTag("Player"))
        if (HelicopterStatesController* brain = helicopterStates.Alive()) brain->FromSearchToChase();
}

engine::Routine HelicopterSearch::StopSearchingByTime() {
    co_await engine::WaitForSeconds(secondsToStopSearching);
    if (HelicopterStatesController* brain = helicopterStates.Alive()) brain->FromSearchToFly();
}

}  // namespace game
