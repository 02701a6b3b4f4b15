#pragma once
#include <DetourPathCorridor.h>

#include <memory>

#include "engine/nav/NavMesh.h"
#include "nav/NavMeshData.h"

namespace engine {

/// Run-time state of one agent: where it is on which mesh and the corridor it follows.
struct NavAgentState {
    NavAgentState() { corridor.init(kMaxPath); }

    static constexpr int kMaxPath = 256;
    static constexpr int kMaxCorners = 16;

    std::shared_ptr<NavMeshData> mesh;
    dtPathCorridor corridor;
    bool placed = false;
    bool pending = false;
    bool hasPath = false;
    bool hasDestination = false;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    Vector3 position;
    Vector3 velocity;
    Vector3 desiredVelocity;
    Vector3 destination;
    unsigned long long writtenVersion = 0;
};

/// How far around a point agents look for the mesh under them, and around destinations.
inline Vector3 AgentSearchExtents(float radius, float height) {
    return {Mathf::Max(radius, 0.0f) + 1.0f, Mathf::Max(height, 0.0f) + 1.0f,
            Mathf::Max(radius, 0.0f) + 1.0f};
}
inline constexpr Vector3 kDestinationExtents{5.0f, 5.0f, 5.0f};

}  // namespace engine
