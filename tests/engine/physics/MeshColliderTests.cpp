/*
 * Checks mesh colliders by casting rays at them and comparing the distance to the first hit with
 * the known size of each shape. The tests cover the built-in primitives, one-sided surfaces, the
 * places a collider can take its mesh from, and what happens when that mesh is edited later.
 * Meshes reach a collider through SetSharedMesh, through scene fields or from a MeshFilter on the
 * same object. The rays are cast without stepping the physics first, so a changed mesh has to take
 * effect at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/SceneLoader.h"
#include "support/PhysicsFixture.h"

using namespace engine;

namespace {

class MeshColliderTest : public testing_support::PhysicsFixture {
protected:
    // Joins the logged errors into one text, so that a failed scene load shows its reasons in the
    // assertion message.
    std::string Errors() const {
        std::string all;
        for (auto& e : log->Entries())
            if (e.level == LogLevel::Error) all += e.text + "\n";
        return all;
    }
    // Straight down near `from`, off the edges between triangles.
    static float DistanceDown(const Vector3& from) {
        RaycastHit hit;
        // A miss gives -1, which no real hit can, so a negative result means that nothing was
        // below. The offset is about 0.25 m sideways, still well within a shape of radius 0.5.
        return Physics::Raycast(from + Vector3(0.13f, 0, 0.21f), Vector3::down(), hit, 100) ? hit.distance : -1.0f;
    }
};

TEST_F(MeshColliderTest, EveryPrimitiveCollidesWithItsOwnShapeFromOutside) {
    struct Case {
        PrimitiveType type;
        Vector3 from, direction;
        // Distance from the start to the surface. The cube reaches 0.5 from its centre, so a ray
        // from 5 travels 4.5; the capsule and cylinder reach 1 along y, which gives 4.
        float distance;
    } cases[] = {
        // Rays pass a little off the edges between triangles.
        {PrimitiveType::Cube, {0.1f, 5, 0.2f}, Vector3::down(), 4.5f},
        {PrimitiveType::Cube, {-5, 0.2f, 0.3f}, Vector3::right(), 4.5f},
        {PrimitiveType::Sphere, {0.02f, 0.03f, -5}, Vector3::forward(), 4.5f},
        {PrimitiveType::Capsule, {0.02f, 5, 0.03f}, Vector3::down(), 4.0f},
        {PrimitiveType::Capsule, {5, 0.1f, 0.03f}, Vector3::left(), 4.5f},
        {PrimitiveType::Cylinder, {0.1f, -5, 0.2f}, Vector3::up(), 4.0f},
        {PrimitiveType::Cylinder, {0.03f, 0.5f, 5}, Vector3::back(), 4.5f},
        {PrimitiveType::Plane, {4.3f, 5, -3.6f}, Vector3::down(), 5.0f},
        {PrimitiveType::Quad, {0.2f, -0.1f, -5}, Vector3::forward(), 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumToName(c.type)) + " from " + std::to_string(c.from.x) + "," +
                     std::to_string(c.from.y) + "," + std::to_string(c.from.z));
        GameObject* g = Make("Shape");
        g->AddComponent<MeshCollider>()->SetSharedMesh(PrimitiveMeshes::Get(c.type));
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.from, c.direction, hit, 100));
        // Round shapes are cut into flat faces: a little inside the true surface.
        EXPECT_NEAR(hit.distance, c.distance, 0.02f);
        EXPECT_EQ(hit.collider->gameObject(), g);
        // Each shape sits at the origin, so the last one must be gone before the next ray is cast.
        Object::DestroyImmediate(g);
    }
}

TEST_F(MeshColliderTest, OneSidedSurfacesLetRaysThroughFromBehind) {
    GameObject* g = Make("Ground");
    g->AddComponent<MeshCollider>()->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Plane));
    EXPECT_NEAR(DistanceDown({0, 3, 0}), 3.0f, 1e-4f);
    // The same plane that stopped a ray from above is not hit from below.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, -3, 0), Vector3::up(), 100));
}

TEST_F(MeshColliderTest, TheMeshComesFromTheSceneFieldOrTheObjectsMeshFilter) {
    // The three objects stand 10 m apart, so a ray down meets one of them. Each has a cube in its
    // filter, and the shapes differ in height, so the distance tells which source was used: 4.5
    // for the cube, 4 for the cylinder, 5 for the flat triangles at y = 0.
    ASSERT_TRUE(SceneLoader::LoadText(R"({"objects": [
      {"name": "Crate", "position": [0, 0, 0], "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Cube"}}}, {"type": "MeshCollider"}]},
      {"name": "Pillar", "position": [10, 0, 0], "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Cube"}}},
        {"type": "MeshCollider", "fields": {"sharedMesh": {"resource": "Cylinder"}}}]},
      {"name": "Given", "position": [20, 0, 0], "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Cube"}}},
        {"type": "MeshCollider", "fields": {"vertices": [[-1,0,-1], [-1,0,1], [1,0,1], [1,0,-1]],
                                             "triangles": [0, 1, 2, 0, 2, 3]}}]}]})",
                                      "Level", Scene()))
        << Errors();
    EXPECT_NEAR(DistanceDown({0, 5, 0}), 4.5f, 1e-4f);
    EXPECT_NEAR(DistanceDown({10, 5, 0}), 4.0f, 1e-4f);  // the explicit mesh wins over the filter's
    EXPECT_NEAR(DistanceDown({20, 5, 0}), 5.0f, 1e-4f);  // given triangles stay
    auto* crate = GameObject::Find("Crate")->GetComponent<MeshCollider>();
    EXPECT_EQ(crate->sourceMesh(), PrimitiveMeshes::Get(PrimitiveType::Cube));
    // Triangles given in the scene belong to no mesh object, so there is no source to report.
    EXPECT_EQ(GameObject::Find("Given")->GetComponent<MeshCollider>()->sourceMesh(), nullptr);

    // Added at run time, the collider takes the filter's mesh at once.
    GameObject* late = Make("Late");
    late->transform()->SetPosition({30, 0, 0});
    late->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Cylinder));
    late->AddComponent<MeshCollider>();
    EXPECT_NEAR(DistanceDown({30, 5, 0}), 4.0f, 1e-4f);

    // Detaching leaves a collider that touches nothing.
    crate->SetSharedMesh(static_cast<Mesh*>(nullptr));
    EXPECT_LT(DistanceDown({0, 5, 0}), 0);
    EXPECT_EQ(crate->sourceMesh(), nullptr);
}

TEST_F(MeshColliderTest, TrianglesAreCopiedSoLaterMeshEditsWaitForTheNextAssignment) {
    // Get hands out one shared mesh per type, so the test builds its own before changing vertices.
    Mesh* m = PrimitiveMeshes::Build(PrimitiveType::Cube);
    GameObject* g = Make("Block");
    auto* collider = g->AddComponent<MeshCollider>();
    collider->SetSharedMesh(m);
    std::vector<Vector3> taller = m->vertices();
    for (Vector3& v : taller) v.y *= 3;
    m->SetVertices(taller);
    EXPECT_NEAR(DistanceDown({0, 5, 0}), 4.5f, 1e-4f);
    // Assigning the same mesh again must copy it anew and not be skipped as unchanged. The top is
    // now at 0.5 x 3 = 1.5, hence 5 - 1.5 = 3.5.
    collider->SetSharedMesh(m);
    EXPECT_NEAR(DistanceDown({0, 5, 0}), 3.5f, 1e-4f);
}

}  // namespace
