/*
 * Builds a scene's navigation mesh out of its solid, unmoving colliders. BuildSceneNavigation
 * first checks whether the new objects need navigation at all, then registers a geometry source
 * and starts the build. The source walks the whole scene, not just the new objects, and appends
 * each collider as world-space triangles to one shared vertex and index list.
 */
#include "scene/SceneNavigation.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// One agent, surface or source component is enough; colliders alone do not cause a build.
bool WantsNavigation(const std::vector<GameObject*>& placed) {
    for (GameObject* g : placed)
        for (auto& c : g->Components())
            if (dynamic_cast<NavMeshAgent*>(c.get()) || dynamic_cast<NavMeshSurface*>(c.get()) ||
                dynamic_cast<NavMeshSource*>(c.get()))
                return true;
    return false;
}

// Static, solid colliders are the ground agents walk on and the walls they walk around: those
// without a body, and those of objects flagged static whose body is kinematic (kept in a body for
// its contacts, never moved). A body that physics moves never counts.
bool IsStaticSolid(const Collider& c) {
    if (!c.enabled() || c.isTrigger() || !c.gameObject()->activeInHierarchy()) return false;
    const Rigidbody* body = c.attachedRigidbody();
    return !body || (c.gameObject()->isStatic && body->isKinematic());
}

// Triangle indices are relative to their own input, so they are shifted by the vertices already
// present: with 8 in the list, triangle 0 1 2 becomes 8 9 10. The base must be read before the
// insert.
void AppendInput(const NavMeshBuildInput& in, std::vector<Vector3>& verts, std::vector<int>& tris) {
    int base = static_cast<int>(verts.size());
    verts.insert(verts.end(), in.verts.begin(), in.verts.end());
    for (int t : in.tris) tris.push_back(base + t);
}

void CollectStaticColliders(Scene& scene, std::vector<Vector3>& verts, std::vector<int>& tris) {
    for (GameObject* g : scene.AllObjects()) {
        for (BoxCollider* box : g->GetComponents<BoxCollider>()) {
            if (!IsStaticSolid(*box)) continue;
            NavMeshBuildInput in;
            in.AddBox(g->transform()->localToWorldMatrix(), box->center(), box->size());
            AppendInput(in, verts, tris);
        }
        for (MeshCollider* mesh : g->GetComponents<MeshCollider>()) {
            if (!IsStaticSolid(*mesh)) continue;
            CollisionMesh m = mesh->sharedMesh();
            Matrix4x4 toWorld = g->transform()->localToWorldMatrix();
            std::vector<Vector3> world;
            world.reserve(m.vertices.size());
            // Mesh vertices are in the object's space; position, rotation and scale are baked in
            // here so that all geometry shares world space.
            for (const Vector3& v : m.vertices) world.push_back(toWorld.MultiplyPoint3x4(v));
            std::vector<int> t(m.triangles.begin(), m.triangles.end());
            NavMeshBuildInput in;
            // A mesh that AddTriangles turns down adds nothing, and the others are still
            // collected.
            if (in.AddTriangles(world, t)) AppendInput(in, verts, tris);
        }
    }
}

}  // namespace

void BuildSceneNavigation(Scene& scene, const std::vector<GameObject*>& placed) {
    NavMeshSystem* nav = NavMeshSystem::Find();
    if (!nav || !WantsNavigation(placed)) return;
    Scene* target = &scene;
    // The callback keeps the scene's address and collects the colliders each time it runs, so the
    // scene must outlive the registered source.
    nav->AddSource(scene, [target](std::vector<Vector3>& verts, std::vector<int>& tris) {
        CollectStaticColliders(*target, verts, tris);
    });
    nav->Build(scene);
}

}  // namespace engine
