#pragma once
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMeshSystem;
struct NavAgentState;

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance
};

}  // namespace engine

VANTREL_ENUM_NAMES(engine::ObstacleAvoidanceType, {0, "NoObstacleAvoidance"},
                   {1, "LowQualityObstacleAvoidance"}, {2, "MedQualityObstacleAvoidance"},
                   {3, "GoodQualityObstacleAvoidance"}, {4, "HighQualityObstacleAvoidance"})

namespace engine {

/// Moves its object along paths on the navigation mesh. The navigation system advances agents once
/// per frame after the updates and routines, in scaled time, and writes the transform.
/// Paths are computed at once; pathPending stays true until the next agent update, and while it is
/// true remainingDistance is the straight-line distance to the destination.
class NavMeshAgent : public Behaviour {
    VANTREL_TYPE(NavMeshAgent, Behaviour)

    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Maximum speed along the path, m/s.
    float speed = 3.5f;
    /// Maximum turn rate when updateRotation is on, degrees/s.
    float angularSpeed = 120.0f;
    /// Maximum change of velocity, m/s².
    float acceleration = 8.0f;
    /// The agent stops this far (path length, m) before the destination.
    float stoppingDistance = 0.0f;
    /// Slow down before the stop point instead of arriving at full speed.
    bool autoBraking = true;
    /// Write the simulated position into the transform.
    bool updatePosition = true;
    /// Turn the transform towards the direction of travel.
    bool updateRotation = true;
    /// Height of the transform above the mesh surface, m.
    float baseOffset = 0.0f;
    /// Agent size, m. The mesh is built for the system's agent settings; these only size the search
    /// for the mesh under the agent.
    float height = 2.0f;
    float radius = 0.5f;
    /// Areas the agent may cross (bit per area).
    int areaMask = NavMesh::AllAreas;
    /// Kept for scenes and tools; agents do not steer around each other.
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int avoidancePriority = 50;
    bool autoTraverseOffMeshLink = true;
    bool autoRepath = true;
    /// Halts movement (braking at `acceleration`) while keeping the path.
    bool isStopped = false;

    static void Describe(TypeBuilder<NavMeshAgent>& b);

    /// Plans a path to the mesh point nearest to target. False when the agent is not on a mesh
    /// (logged) or no mesh point is near the target.
    bool SetDestination(const Vector3& target);
    /// The point the agent is heading for (on the mesh), or its own position without a path.
    Vector3 destination() const;
    /// Path length left to the destination; while a path is pending the straight-line distance
    /// (never 0); 0 without a path.
    float remainingDistance() const;
    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    /// Corners of the current path from the agent's position.
    NavMeshPath path() const;
    /// Computes a path from the agent without following it.
    bool CalculatePath(const Vector3& target, NavMeshPath& out) const;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 desiredVelocity() const;
    /// The simulated position on the mesh (the transform sits baseOffset above it).
    Vector3 nextPosition() const;
    void SetNextPosition(const Vector3& p);
    bool isOnNavMesh() const;

    /// Moves the agent to the mesh point nearest to position and clears its path. False (and no
    /// move) when no mesh is near.
    bool Warp(const Vector3& position);
    /// Moves by offset along the mesh surface, without leaving it.
    void Move(const Vector3& offset);
    void ResetPath();
    /// Old API: Stop() sets isStopped, Resume() clears it.
    void Stop() { isStopped = true; }
    void Resume() { isStopped = false; }

    /// Advances the agent by dt seconds; called by the navigation system.
    void Simulate(float dt);
    /// The scene's mesh went away or was rebuilt: the agent looks for a mesh again.
    void DetachFromMesh();
    /// Drops the link to the system (which is going away).
    void ForgetSystem() { system = nullptr; }

private:
    friend class NavMeshSystem;
    void OnEnable() override;
    void OnDisable() override;

    bool EnsurePlaced() const;
    void WriteTransform();
    bool Plan(const Vector3& target);

    NavMeshSystem* system = nullptr;
    std::unique_ptr<NavAgentState> state;
};

}  // namespace engine
