/*
 * Checks the built-in shapes and the meshes loaded from JSON files. Shapes are measured from their
 * own triangles, by size, enclosed volume and facing, so a wrong winding shows up as well as a
 * wrong size. The later tests go through the asset store and the scene loader: equal names must
 * give one shared mesh, and a broken file must give no mesh, a telling message and no half-loaded
 * scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../scene/SceneTestAssets.h"
#include "engine/math/Mathf.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;

namespace {

// Volume enclosed by the triangles, positive when every front face looks outward (clockwise
// front faces: the edge cross product points out of the solid).
float SignedVolume(const Mesh& m) {
    // Each triangle forms a tetrahedron with the coordinate origin, whose signed volume is a sixth
    // of a · (b × c). On a closed surface the parts outside the solid cancel, so the position of
    // the origin does not matter. On an open surface the sum means nothing.
    const auto& v = m.vertices();
    std::vector<int> t = m.triangles();
    float sum = 0;
    // Written as i + 2 < size because size - 2 would wrap round to a huge number for an empty
    // list.
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        sum += Vector3::Dot(v[t[i]], Vector3::Cross(v[t[i + 1]], v[t[i + 2]]));
    return sum / 6.0f;
}

class PrimitiveMeshTest : public scene_test::SceneFixture {};

TEST_F(PrimitiveMeshTest, ShapesHaveTheSizesAndFacingGameDevelopersExpect) {
    const float pi = Mathf::PI;
    // Sizes are full extents. The round shapes have radius 0.5, so r² is 0.25 and r³ is 0.125. The
    // sphere holds about 0.524; the capsule is a cylinder of height 1 (0.785) plus that sphere,
    // about 1.309; the cylinder of height 2 holds about 1.571.
    struct Case {
        PrimitiveType type;
        Vector3 size;
        float volume;  // 0: an open surface, checked by its facing instead
        Vector3 facing;
    } cases[] = {
        {PrimitiveType::Cube, {1, 1, 1}, 1.0f, {}},
        {PrimitiveType::Sphere, {1, 1, 1}, 4.0f / 3.0f * pi * 0.125f, {}},
        {PrimitiveType::Capsule, {1, 2, 1}, pi * 0.25f * 1.0f + 4.0f / 3.0f * pi * 0.125f, {}},
        {PrimitiveType::Cylinder, {1, 2, 1}, pi * 0.25f * 2.0f, {}},
        {PrimitiveType::Plane, {10, 0, 10}, 0, Vector3::up()},
        {PrimitiveType::Quad, {1, 1, 0}, 0, Vector3::back()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumToName(c.type)));
        Mesh* m = PrimitiveMeshes::Build(c.type);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->name, EnumToName(c.type));
        EXPECT_EQ(m->indexFormat(), IndexFormat::UInt32);
        EXPECT_EQ(m->normals().size(), m->vertices().size());
        EXPECT_EQ(m->uv().size(), m->vertices().size());
        EXPECT_GT(m->triangles().size(), 0u);
        EXPECT_TRUE(Vector3::Distance(m->bounds().center, Vector3::zero()) < 1e-4f);
        EXPECT_NEAR(m->bounds().size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(m->bounds().size().y, c.size.y, 1e-4f);
        EXPECT_NEAR(m->bounds().size().z, c.size.z, 1e-4f);
        for (const Vector3& n : m->normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
        for (const Vector2& uv : m->uv()) {
            // The small margin allows for rounding at the edges of the 0 to 1 range.
            EXPECT_TRUE(uv.x >= -1e-5f && uv.x <= 1 + 1e-5f && uv.y >= -1e-5f && uv.y <= 1 + 1e-5f);
        }
        // A solid wound inward gives a negative volume and fails here, so this one check covers
        // both size and facing. Flat facets with corners on a round surface cut off a little of
        // it, hence the tolerance.
        if (c.volume > 0) {
            // Closed and wound outward: within 3 % of the round shape it approximates.
            EXPECT_NEAR(SignedVolume(*m), c.volume, c.volume * 0.03f);
        } else {
            std::vector<int> t = m->triangles();
            const auto& v = m->vertices();
            for (size_t i = 0; i + 2 < t.size(); i += 3) {
                // Normalizing removes the triangle's area, leaving a direction to compare. A
                // triangle without area would have none and fail.
                Vector3 n = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).normalized();
                EXPECT_TRUE(Vector3::Distance(n, c.facing) < 1e-4f) << "triangle " << i / 3;
            }
        }
    }
}

TEST_F(PrimitiveMeshTest, GivenNormalsAgreeWithTheWindingTheMeshItselfComputes) {
    for (PrimitiveType type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                               PrimitiveType::Cylinder, PrimitiveType::Plane, PrimitiveType::Quad}) {
        SCOPED_TRACE(std::string(EnumToName(type)));
        Mesh* given = PrimitiveMeshes::Build(type);
        // The copy keeps the vertex order, so index i means the same vertex in both meshes, and
        // recomputing leaves the given normals untouched for the comparison.
        Mesh* computed = Mesh::Create(*given);
        computed->RecalculateNormals();
        for (size_t i = 0; i < given->normals().size(); ++i) {
            if (computed->normals()[i].sqrMagnitude() == 0) continue;  // a pole vertex in no triangle
            // 0.5 is the cosine of 60 degrees. That leaves room for smooth normals to differ from
            // those averaged over flat facets, while a flipped winding gives a negative value.
            EXPECT_GT(Vector3::Dot(given->normals()[i], computed->normals()[i]), 0.5f) << "vertex " << i;
        }
    }
}

TEST_F(PrimitiveMeshTest, ScenesShareOnePrimitiveMeshByResourceName) {
    ASSERT_TRUE(SceneLoader::LoadText(R"({"objects": [
      {"name": "A", "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Cube"}}}]},
      {"name": "B", "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Cube"}}}]},
      {"name": "C", "components": [{"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Capsule"}}}]}]})",
                                      "Props", Scene()))
        << ErrorText();
    Mesh* a = GameObject::Find("A")->GetComponent<MeshFilter>()->sharedMesh.Alive();
    Mesh* b = GameObject::Find("B")->GetComponent<MeshFilter>()->sharedMesh.Alive();
    Mesh* c = GameObject::Find("C")->GetComponent<MeshFilter>()->sharedMesh.Alive();
    ASSERT_NE(a, nullptr);
    // These compare pointers, not contents: both scene objects and a direct request by type must
    // reach the very same mesh.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, PrimitiveMeshes::Get(PrimitiveType::Cube));
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->bounds().size().y, 2.0f, 1e-4f);
    // Editing through one filter copies; the shared cube stays a cube.
    GameObject::Find("A")->GetComponent<MeshFilter>()->mesh()->Clear();
    // A cube has 8 corners but 24 vertices, 4 for each of its 6 faces, because a corner needs a
    // different normal on each face.
    EXPECT_EQ(b->vertexCount(), 24);
}

TEST_F(PrimitiveMeshTest, MeshFilesGiveVerticesChannelsAndSubMeshes) {
    // The text contains a comment line, which the loader accepts. The mesh is then asked for by
    // bare name, without folder or extension.
    assets.Write("resources/meshes/Ramp.json", R"({
      // A ramp's slope and its floor, as two sub-meshes.
      "vertices": [[0,0,0], [0,1,1], [1,1,1], [1,0,0], [0,0,1], [1,0,1]],
      "uv": [[0,0], [0,1], [1,1], [1,0], [0,1], [1,1]],
      "submeshes": [[0, 1, 2, 0, 2, 3], [0, 3, 5, 0, 5, 4]]})");
    Mesh* m = AssetStore::Load<Mesh>("Ramp");
    ASSERT_NE(m, nullptr) << ErrorText();
    EXPECT_EQ(m->name, "Ramp");
    EXPECT_EQ(m->vertexCount(), 6);
    EXPECT_EQ(m->subMeshCount(), 2);
    // Indices in a sub-mesh count from the start of the whole vertex list, not from the sub-mesh's
    // own first vertex.
    EXPECT_EQ(m->GetTriangles(1), (std::vector<int>{0, 3, 5, 0, 5, 4}));
    EXPECT_EQ(m->uv()[1], Vector2(0, 1));
    EXPECT_EQ(m->indexFormat(), IndexFormat::UInt32);
    EXPECT_EQ(m->bounds().size(), Vector3(1, 1, 1));
    // No normals in the file: computed from the winding (the slope faces up and back).
    ASSERT_EQ(m->normals().size(), 6u);
    // Vertex 1 belongs to the first slope triangle only. Its edges (0, 1, 1) and (1, 1, 1) have
    // the cross product (0, 1, -1), so the unit normal has y of about 0.71.
    EXPECT_GT(m->normals()[1].y, 0.5f);
    // A second load returns the same object rather than reading a new one.
    EXPECT_EQ(AssetStore::Load<Mesh>("Ramp"), m);
}

TEST_F(PrimitiveMeshTest, BrokenMeshFilesLoadNothingAndSayWhy) {
    // Each text breaks one rule, and logged is a fragment the message must contain. Elements are
    // counted from 0, so the two-number vertex is element 1. Index 3 is one past the end of three
    // vertices. Giving both index forms is refused even when both lists are empty.
    struct Case {
        const char* name;
        const char* text;
        const char* logged;
    } cases[] = {
        {"NoVertices", R"({"triangles": [0, 1, 2]})", "vertices: missing"},
        {"BadVertex", R"({"vertices": [[0,0,0], [1,0], [1,1,0]], "triangles": [0, 1, 2]})", "element 1"},
        {"IndexPastEnd", R"({"vertices": [[0,0,0], [0,1,0], [1,1,0]], "triangles": [0, 1, 3]})", "out of bounds"},
        {"ShortNormals", R"({"vertices": [[0,0,0], [0,1,0], [1,1,0]], "normals": [[0,0,-1]]})", "normals"},
        {"BothIndexForms", R"({"vertices": [[0,0,0]], "triangles": [], "submeshes": []})", "either"},
        {"TextIndex", R"({"vertices": [[0,0,0], [0,1,0], [1,1,0]], "triangles": ["0", 1, 2]})", "whole numbers"},
        {"NotJson", R"({"vertices": [)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message from an earlier case could satisfy the check.
        log->Clear();
        assets.Write(std::string("resources/meshes/") + c.name + ".json", c.text);
        EXPECT_EQ(AssetStore::Load<Mesh>(c.name), nullptr);
        EXPECT_TRUE(log->Contains(c.logged)) << ErrorText();
    }
    log->Clear();
    // The name is refused for its form: the message speaks of the name, not of a file that could
    // not be found.
    EXPECT_EQ(AssetStore::Load<Mesh>("../scenes/build"), nullptr);
    EXPECT_TRUE(log->Contains("not a resource name")) << ErrorText();

    // A scene naming a broken or missing mesh loads nothing.
    EXPECT_FALSE(SceneLoader::LoadText(R"({"objects": [{"name": "A", "components": [
      {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "IndexPastEnd"}}}]}]})",
                                       "Broken", Scene()));
    // The scene uses the IndexPastEnd file written by the loop above. One bad reference refuses
    // the whole scene, so not even the object holding it is left behind.
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

}  // namespace
