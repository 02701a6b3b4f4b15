#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

/// Result of a navigation-mesh query.
struct NavMeshHit {
    Vector3 position = Vector3::positiveInfinity();
    /// Up for sampled points; for edges and ray hits, the wall normal pointing back at the source.
    Vector3 normal = Vector3::zero();
    float distance = Mathf::Infinity;
    /// Area bit of the polygon found (1 for the default walkable area), 0 when nothing was found.
    int mask = 0;
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

/// Corners of a computed path, source first.
class NavMeshPath {
public:
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

/// Queries on the navigation meshes of the loaded scenes (built by NavMeshSystem::Build). With several
/// scenes loaded, every mesh is searched and the nearest result wins.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    /// The single area meshes are built with.
    static constexpr int WalkableArea = 0;

    /// Nearest point on a mesh within maxDistance of sourcePosition. False (hit.hit false, position
    /// at infinity) when nothing is that close; a negative or NaN distance is an error.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    /// Path between the mesh points nearest to source and target. True for complete and partial
    /// paths; path.status tells which.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);
    /// Walks a straight line along the mesh surface from source towards target. True when an edge
    /// blocks it before target (hit holds the blocking point and wall normal).
    static bool Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                        int areaMask);
    /// Nearest mesh boundary (within 100 m) to the mesh point under sourcePosition.
    static bool FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask);
};

}  // namespace engine
