/*
 * Checks that a mesh keeps its vertices, indices and channels consistent, refusing a change that
 * would break them, and that a mesh filter hands out its own copy of a shared mesh. Most tests
 * start from the same four-vertex quad, whose small numbers make normals, bounds and error cases
 * easy to follow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class MeshTest : public testing_support::EngineFixture {
protected:
    MeshTest() { RegisterRenderTypes(TypeRegistry::Instance()); }

    // A unit quad in the XY plane, wound clockwise seen from -Z (its front).
    static Mesh* Quad() {
        Mesh* m = Mesh::Create("Quad");
        m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
        // Both triangles use the diagonal from corner 0 to corner 2, so the valid indices are 0 to
        // 3.
        m->SetTriangles({0, 1, 2, 0, 2, 3});
        return m;
    }
};

TEST_F(MeshTest, NormalsFaceTheViewerAndBoundsFollowVertices) {
    Mesh* m = Quad();
    m->RecalculateNormals();
    ASSERT_EQ(m->normals().size(), 4u);
    // For the first triangle the edges (0, 1, 0) and (1, 1, 0) have the cross product (0, 0, -1),
    // which points at a viewer on the -Z side. Reversing the winding would flip it.
    for (auto& n : m->normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
    // Nothing here asks for the bounds to be recomputed; they are right from setting the vertices.
    EXPECT_EQ(m->bounds().center, Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(m->bounds().size(), Vector3(1, 1, 0));

    m->SetColors(std::vector<Color32>(4, Color32(10, 20, 30, 40)));
    EXPECT_EQ(m->colors32()[2], Color32(10, 20, 30, 40));
    EXPECT_NEAR(m->colors()[2].g, 20.0f / 255.0f, 1e-6f);
}

TEST_F(MeshTest, InconsistentDataIsRefusedAndLeavesTheMeshAsItWas) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the mesh to
        // change comes in as the argument.
        bool (*apply)(Mesh&);
        const char* logged;
    };
    const Case cases[] = {
        {"index past the last vertex",
         [](Mesh& m) {
             return m.SetTriangles({0, 1, 4});
         },
         "out of bounds"},
        {"not whole triangles",
         [](Mesh& m) {
             return m.SetTriangles({0, 1});
         },
         "multiple of 3"},
        {"uv of another length",
         [](Mesh& m) {
             return m.SetUV({{0, 0}});
         },
         "1 values for 4 vertices"},
        {"fewer vertices than indexed",
         [](Mesh& m) {
             // The indices already set reach 3, so shrinking to one vertex would leave them
             // pointing past the end.
             return m.SetVertices({{0, 0, 0}});
         },
         "out of bounds"},
        {"sub-mesh out of range",
         [](Mesh& m) {
             return m.SetTriangles({0, 1, 2}, 3);
         },
         "sub-mesh 3"},
        {"too many vertices for 16-bit",
         [](Mesh& m) {
             // With the triangles gone, only the vertex count can cause the refusal: 16-bit
             // indices end at 65535, too few for 70000 vertices.
             m.SetTriangles(std::vector<int>{});
             return m.SetVertices(std::vector<Vector3>(70000));
         },
         "32-bit"},
    };
    for (auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        log->Clear();
        Mesh* m = Quad();
        EXPECT_FALSE(tc.apply(*m));
        EXPECT_EQ(log->Count(LogLevel::Error), 1);
        EXPECT_TRUE(log->Contains(tc.logged));
        EXPECT_EQ(m->vertexCount(), 4);
    }
    Mesh* big = Mesh::Create("Terrain");
    // The wider format has to be set before the vertices, which the default format would refuse.
    // Going back fails while 70000 vertices are in place.
    EXPECT_TRUE(big->SetIndexFormat(IndexFormat::UInt32));
    EXPECT_TRUE(big->SetVertices(std::vector<Vector3>(70000)));
    EXPECT_TRUE(big->SetTriangles({0, 69998, 69999}));
    EXPECT_FALSE(big->SetIndexFormat(IndexFormat::UInt16));
}

TEST_F(MeshTest, FilterMeshIsAPrivateCopy) {
    Mesh* shared = Quad();
    GameObject* g = Make("Block");
    auto* filter = g->AddComponent<MeshFilter>();
    auto* renderer = g->AddComponent<MeshRenderer>();
    filter->SetSharedMesh(shared);
    g->transform()->SetPosition(Vector3(10, 0, 0));
    g->transform()->SetLocalScale(Vector3(2, 2, 2));
    // The quad's centre (0.5, 0.5, 0) is doubled to (1, 1, 0) and then moved by 10 along X.
    EXPECT_EQ(renderer->bounds().center, Vector3(11, 1, 0));
    EXPECT_EQ(renderer->bounds().size(), Vector3(2, 2, 0));

    Mesh* own = filter->mesh();
    ASSERT_NE(own, shared);
    EXPECT_EQ(filter->mesh(), own);
    // Emptying the copy must leave the shared mesh whole, since other filters may be showing it.
    own->Clear();
    EXPECT_EQ(shared->vertexCount(), 4);
    EXPECT_EQ(own->vertexCount(), 0);

    Mesh* generated = Mesh::Create("Chunk");
    filter->SetMesh(generated);
    EXPECT_EQ(filter->mesh(), generated) << "an assigned mesh is already the filter's own";
    filter->SetMesh(nullptr);
    EXPECT_EQ(filter->mesh(), nullptr);
}

}  // namespace
