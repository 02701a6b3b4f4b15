#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Triangles for a mesh collider: three indices per triangle, wound clockwise seen from the front.
struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> triangles;
};

/// A triangle mesh (rays see front faces only), or its convex hull when `convex`. On a body that
/// is not kinematic the hull is always used. Setting a new mesh rebuilds the shape.
/// The triangles come from a render mesh (scene field "sharedMesh", or SetSharedMesh), or, when
/// the collider wakes with neither a mesh nor triangles of its own, from the mesh of its object's
/// MeshFilter; or they are given directly ("vertices" and "triangles").
class MeshCollider : public Collider {
    VANTREL_TYPE(MeshCollider, Collider)

    MeshCollider() : Collider(ColliderShape::Mesh) {}

    /// A copy of the current triangles.
    CollisionMesh sharedMesh() const { return {vertexList, triangleList}; }
    const std::vector<Vector3>& vertices() const { return vertexList; }
    const std::vector<uint32_t>& triangles() const { return triangleList; }
    /// Triangles with an index out of range, and a trailing partial triangle, are dropped (logged).
    void SetSharedMesh(const CollisionMesh& value);
    void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles);
    /// Takes the triangles of every triangle sub-mesh of `mesh`; nullptr detaches. Later edits of
    /// the mesh reach the collider only when it is assigned again.
    void SetSharedMesh(Mesh* mesh);
    /// The render mesh the triangles were last taken from, if any.
    Mesh* sourceMesh() const { return meshSource.Alive(); }
    /// Detaches the mesh: the collider stays but touches nothing.
    void ClearMesh();
    bool convex() const { return convexValue; }
    void SetConvex(bool value);

    Bounds bounds() const override;

    static void Describe(TypeBuilder<MeshCollider>& type);

private:
    friend struct PhysicsAccess;
    void Awake() override;
    Ref<Mesh> meshSource;
    std::vector<Vector3> vertexList;
    std::vector<uint32_t> triangleList;
    bool convexValue = false;
};

}  // namespace engine
