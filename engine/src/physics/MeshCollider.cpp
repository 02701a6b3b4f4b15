/*
 * Keeps a collider's own copy of vertices and triangle indices, filled from raw lists, a
 * CollisionMesh or a render Mesh. Each of these routes ends in SetMesh, which filters the indices
 * and reports the shape as changed. The Mesh reference is remembered only when a Mesh was the
 * source.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "physics/ColliderChecks.h"

namespace engine {

void MeshCollider::SetSharedMesh(const CollisionMesh& value) { SetMesh(value.vertices, value.triangles); }

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> triangles) {
    size_t count = vertices.size();
    // Rounds down to whole triangles: 8 indices give 6, and the last 2 are reported as stray.
    size_t whole = triangles.size() / 3 * 3;
    std::vector<uint32_t> kept;
    kept.reserve(whole);
    size_t dropped = 0;
    for (size_t i = 0; i < whole; i += 3) {
        // One bad index drops the entire triangle, so the kept indices all point into the vertex
        // list.
        if (triangles[i] >= count || triangles[i + 1] >= count || triangles[i + 2] >= count) {
            ++dropped;
            continue;
        }
        kept.insert(kept.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
    }
    if (dropped || whole != triangles.size())
        Log::Error("MeshCollider on '" + GetName() + "': left out " + std::to_string(dropped) +
                       " triangle(s) with an index out of range and " + std::to_string(triangles.size() - whole) +
                       " stray index(es)",
                   this);
    meshSource = nullptr;
    vertexList = std::move(vertices);
    triangleList = std::move(kept);
    ShapeChanged();
}

// A null mesh empties the collider.
void MeshCollider::SetSharedMesh(Mesh* mesh) {
    if (!mesh) {
        ClearMesh();
        return;
    }
    std::vector<int> indices = mesh->triangles();
    SetMesh(mesh->vertices(), std::vector<uint32_t>(indices.begin(), indices.end()));
    // Must follow SetMesh, which clears meshSource.
    meshSource = Ref<Mesh>(mesh);
}

// A live mesh reference wins over stored vertices and refreshes them. Failing both, the object's
// MeshFilter supplies the mesh.
void MeshCollider::Awake() {
    if (Mesh* m = meshSource.Alive()) {
        SetSharedMesh(m);
        return;
    }
    if (!vertexList.empty() || !gameObject()) return;
    if (auto* filter = gameObject()->GetComponent<MeshFilter>())
        if (Mesh* m = filter->sharedMesh.Alive()) SetSharedMesh(m);
}

void MeshCollider::ClearMesh() {
    meshSource = nullptr;
    vertexList.clear();
    triangleList.clear();
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    if (convexValue == value) return;
    convexValue = value;
    ShapeChanged();
}

Bounds MeshCollider::bounds() const {
    const Transform* tf = transform();
    // Without vertices the bounds are a point at the transform's position.
    if (vertexList.empty()) return Bounds(tf ? tf->position() : Vector3::zero(), Vector3::zero());
    // Starting from a real vertex keeps the world origin out of the box.
    Bounds b(LocalToWorld(vertexList[0]), Vector3::zero());
    for (const Vector3& v : vertexList) b.Encapsulate(LocalToWorld(v));
    return b;
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Field("sharedMesh", &MeshCollider::meshSource)
        .Field("vertices", &MeshCollider::vertexList)
        .Field("triangles", &MeshCollider::triangleList)
        .Field("convex", &MeshCollider::convexValue);
}

}  // namespace engine
