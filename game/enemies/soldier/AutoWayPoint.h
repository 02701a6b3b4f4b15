#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A point of the legacy soldiers' patrol graph: numbered along its route within a group, and
/// connected to every waypoint of its group it can see.
class AutoWayPoint : public engine::MonoBehaviour {
    VANTREL_TYPE(AutoWayPoint, engine::MonoBehaviour)

    /// Rebuilt at load.
    std::vector<engine::Ref<AutoWayPoint>> connected;
    int waypointGroup = 0;
    /// 1 to N along a route.
    int waypointNumber = 0;
    /// Layers that block the line of sight between two waypoints (layers 1 and 3).
    engine::LayerMask capsuleMask = engine::LayerMask(10);

    static inline std::vector<engine::Ref<AutoWayPoint>> waypointsObj;
    static constexpr float kLineOfSightCapsuleRadius = 0.25f;

    static void UpdateWaypoints();
    static void RebuildWaypointList();
    /// Rebuilds the graph when waypoints were created since the last build. New waypoints only
    /// mark the graph stale, so a level of N waypoints is built once, not N times.
    static void EnsureBuilt();
    void RecalculateWaypoints();

    static void Describe(engine::TypeBuilder<AutoWayPoint>& t);

private:
    void Awake() override;
    void Start() override { EnsureBuilt(); }

    static inline bool stale = false;
};

}  // namespace game
