/*
 * Records a navigation agent's size, steering, avoidance and path settings so they can be written
 * to another agent. Capture fills all thirteen members from the agent's public fields and Paste
 * assigns all thirteen back. Only settings are copied, not a destination or a path in progress.
 */
#pragma once
#include "engine/nav/NavMeshAgent.h"
#include "game/devtools/ProxyOf.h"

namespace game {

/// A navigation agent's size and steering. Live agents report as "AI.NavMeshAgent", for which
/// there is no proxy; only snapshots of older layouts hold this one.
class NavMeshAgentProxy : public ProxyOf<NavMeshAgentProxy, engine::NavMeshAgent> {
public:
    static constexpr const char* kClassName = "NavMeshAgentProxy";

    // The numbers and flags start at zero or false, not at usable agent values. Pasting a proxy
    // before it is captured or filled in would leave the agent with zero radius, height and speed,
    // so fill it first.
    float radius = 0.0f;
    float height = 0.0f;
    float baseOffset = 0.0f;
    float speed = 0.0f;
    float angularSpeed = 0.0f;
    float acceleration = 0.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = false;
    // Empty braces give the enum's zero value, whichever enumerator that is.
    engine::ObstacleAvoidanceType obstacleAvoidanceType = engine::ObstacleAvoidanceType{};
    int avoidancePriority = 0;
    bool autoTraverseOffMeshLink = false;
    bool autoRepath = false;
    // A bit mask copied whole: Paste replaces the agent's mask rather than merging bits, so a
    // captured 5 over an existing 2 leaves 5, not 7.
    int areaMask = 0;

    // A tuple rather than an array, because the member pointers differ in type: float, bool, int
    // and an enum.
    static auto Fields() {
        return std::make_tuple(
            std::pair{"radius", &NavMeshAgentProxy::radius}, std::pair{"height", &NavMeshAgentProxy::height},
            std::pair{"baseOffset", &NavMeshAgentProxy::baseOffset},
            std::pair{"speed", &NavMeshAgentProxy::speed},
            std::pair{"angularSpeed", &NavMeshAgentProxy::angularSpeed},
            std::pair{"acceleration", &NavMeshAgentProxy::acceleration},
            std::pair{"stoppingDistance", &NavMeshAgentProxy::stoppingDistance},
            std::pair{"autoBraking", &NavMeshAgentProxy::autoBraking},
            std::pair{"obstacleAvoidanceType", &NavMeshAgentProxy::obstacleAvoidanceType},
            std::pair{"avoidancePriority", &NavMeshAgentProxy::avoidancePriority},
            std::pair{"autoTraverseOffMeshLink", &NavMeshAgentProxy::autoTraverseOffMeshLink},
            std::pair{"autoRepath", &NavMeshAgentProxy::autoRepath},
            std::pair{"areaMask", &NavMeshAgentProxy::areaMask});
    }
    void Capture(engine::NavMeshAgent& c) {
        radius = c.radius;
        height = c.height;
        baseOffset = c.baseOffset;
        speed = c.speed;
        angularSpeed = c.angularSpeed;
        acceleration = c.acceleration;
        stoppingDistance = c.stoppingDistance;
        autoBraking = c.autoBraking;
        obstacleAvoidanceType = c.obstacleAvoidanceType;
        avoidancePriority = c.avoidancePriority;
        autoTraverseOffMeshLink = c.autoTraverseOffMeshLink;
        autoRepath = c.autoRepath;
        areaMask = c.areaMask;
    }
    void Paste(engine::NavMeshAgent& c) const {
        c.radius = radius;
        c.height = height;
        c.baseOffset = baseOffset;
        c.speed = speed;
        c.angularSpeed = angularSpeed;
        c.acceleration = acceleration;
        c.stoppingDistance = stoppingDistance;
        c.autoBraking = autoBraking;
        c.obstacleAvoidanceType = obstacleAvoidanceType;
        c.avoidancePriority = avoidancePriority;
        c.autoTraverseOffMeshLink = autoTraverseOffMeshLink;
        c.autoRepath = autoRepath;
        c.areaMask = areaMask;
    }
};

}  // namespace game
