/*
 * Builds the waypoint graph from one static list shared by the whole class. Awake only marks the
 * graph stale, so the first Start after it rebuilds the links for all waypoints and later Starts
 * find nothing to do. UpdateWaypoints forces a rebuild at other times.
 */
#include "game/enemies/soldier/AutoWayPoint.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Finds.h"

namespace game {

void AutoWayPoint::Describe(engine::TypeBuilder<AutoWayPoint>& t) {
    t.Field("waypointGroup", &AutoWayPoint::waypointGroup)
        .Field("waypointNumber", &AutoWayPoint::waypointNumber)
        .Field("capsuleMask", &AutoWayPoint::capsuleMask);
}

void AutoWayPoint::Awake() { stale = true; }

void AutoWayPoint::EnsureBuilt() {
    if (stale) RebuildWaypointList();
}

void AutoWayPoint::UpdateWaypoints() { RebuildWaypointList(); }

void AutoWayPoint::RebuildWaypointList() {
    stale = false;
    waypointsObj.clear();
    for (AutoWayPoint* w : engine::FindObjectsOfType<AutoWayPoint>()) waypointsObj.emplace_back(w);
    for (size_t i = waypointsObj.size(); i-- > 0;)
        if (AutoWayPoint* w = waypointsObj[i].Alive()) w->RecalculateWaypoints();
}

void AutoWayPoint::RecalculateWaypoints() {
    connected.clear();
    engine::Vector3 from = transform()->position();
    for (size_t i = waypointsObj.size(); i-- > 0;) {
        AutoWayPoint* other = waypointsObj[i].Alive();
        if (!other || other->waypointGroup != waypointGroup) continue;
        engine::Vector3 to = other->transform()->position();
        // A hit on capsuleMask means blocked; with radius 0.25, a gap narrower than 0.5 gives no
        // link. Each waypoint tests with its own mask.
        if (!engine::Physics::CheckCapsule(from, to, kLineOfSightCapsuleRadius, capsuleMask.value))
            connected.emplace_back(other);
    }
}

}  // namespace game
