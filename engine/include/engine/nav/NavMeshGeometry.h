#pragma once
#include <functional>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class Scene;

/// A volume that removes the walkable surface inside it (plus the agent radius around it).
struct NavMeshCarveVolume {
    /// Convex outline on the XZ plane (y ignored), either winding.
    std::vector<Vector3> outline;
    float minY = 0.0f;
    float maxY = 0.0f;
};

/// World-space geometry a navigation mesh is built from. Triangles are index triples into verts,
/// wound so that Cross(b - a, c - a) points out of the solid (up for a floor); surfaces facing down
/// are never walkable.
struct NavMeshBuildInput {
    std::vector<Vector3> verts;
    std::vector<int> tris;
    std::vector<NavMeshCarveVolume> carves;

    /// Appends triangles whose indices are relative to the given vertices. Returns false (and adds
    /// nothing) when an index is out of range or the count is not a multiple of 3.
    bool AddTriangles(const std::vector<Vector3>& v, const std::vector<int>& t);
    /// The 12 outward-facing triangles of a box given in local space of localToWorld.
    void AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size);
    /// A carve volume covering the box (its footprint hull and height range in world space).
    void AddCarveBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size);
};

/// Implemented by components that contribute geometry when a scene's mesh is built.
class NavMeshSource {
public:
    virtual ~NavMeshSource() = default;
    virtual void CollectNavMeshGeometry(NavMeshBuildInput& input) const = 0;
};

/// Appends world-space triangles (verts, and index triples into verts) for a scene's mesh build.
using NavMeshTriangleSource = std::function<void(std::vector<Vector3>& verts, std::vector<int>& tris)>;

/// Geometry providers that are not components (static colliders of the physics layer). Each is
/// called at build time, so it reports the scene as it is then.
class NavMeshGeometry {
public:
    /// Returns an id for RemoveSource, or 0 (logged) when no navigation system is installed.
    static int AddSource(Scene& scene, NavMeshTriangleSource source);
    static void RemoveSource(Scene& scene, int id);
};

}  // namespace engine
