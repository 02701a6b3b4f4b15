/*
 * Fills small voxel grids, turns them into mesh buffers and checks counts, colours, winding and
 * closedness without pinning exact output. Grid holds the voxels and builds the request, and most
 * tests pass it through Generate in one of three meshing modes. The corner shading tests call the
 * face and quad steps directly, so that a single quad's colours and diagonal can be read.
 * ExpectConsistent and Normal are the shared checks on the resulting buffers.
 */
#include "game/voxel/MeshGenerator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;
using game::MeshBuffers;
using game::MeshGenerator;
using game::MeshingMode;
using game::MeshRequest;
using game::Voxel;
using game::VoxelState;

/// A small frame with a chunk covering all of it.
struct Grid {
    int x, y, z;
    std::vector<Voxel> voxels;
    // New cells are inactive, so a test sets just the voxels it wants solid.
    Grid(int x_, int y_, int z_) : x(x_), y(y_), z(z_), voxels(static_cast<size_t>(x_) * y_ * z_) {}
    void Set(int i, int j, int k, engine::Color32 c = engine::Color32(200, 100, 50, 255)) {
        // The layout is x first, then y, then z. Nothing checks the range, so callers must keep i,
        // j and k inside the grid.
        voxels[i + x * (j + y * k)] = Voxel(VoxelState::Active, 128, c);
    }
    MeshRequest Request(MeshingMode mode, float intensity = 0.2f) const {
        MeshRequest r;
        // The grid takes the last valid index per axis, not the size, hence the - 1.
        r.voxels = game::VoxelGrid::Whole(voxels, x - 1, y - 1, z - 1);
        r.xSize = x;
        r.ySize = y;
        r.zSize = z;
        // With unit voxels, corners fall on whole numbers and one voxel face has area 1, which the
        // tests below rely on.
        r.voxelSize = 1.0f;
        r.selfShadeIntensity = intensity;
        r.mode = mode;
        return r;
    }
    MeshBuffers Build(MeshingMode mode, float intensity = 0.2f) const {
        MeshBuffers out;
        MeshGenerator::Generate(out, Request(mode, intensity));
        return out;
    }
};

void ExpectConsistent(const MeshBuffers& m) {
    EXPECT_EQ(m.uvs.size(), m.vertices.size());
    EXPECT_EQ(m.colors.size(), m.vertices.size());
    EXPECT_EQ(m.indexes.size() % 3, 0u);
    // A negative index turns into a huge size_t and fails here too. The assert leaves only this
    // helper, so the calling test carries on.
    for (int i : m.indexes) ASSERT_LT(static_cast<size_t>(i), m.vertices.size());
}

/// Geometric normal as the engine computes it for a triangle (a, b, c).
Vector3 Normal(const MeshBuffers& m, size_t t) {
    // t is the position of the triangle's first index, so callers step by 3. The cross product is
    // not normalised: its length is twice the triangle's area.
    Vector3 a = m.vertices[m.indexes[t]], b = m.vertices[m.indexes[t + 1]], c = m.vertices[m.indexes[t + 2]];
    return Vector3::Cross(b - a, c - a);
}

TEST(MeshGeneratorTest, OneVoxelGivesSixUnshadedQuadsInGreedyAndCulledModes) {
    Grid g(3, 3, 3);
    g.Set(1, 1, 1);
    for (MeshingMode mode : {MeshingMode::Greedy, MeshingMode::Culled}) {
        SCOPED_TRACE(static_cast<int>(mode));
        MeshBuffers m = g.Build(mode);
        ExpectConsistent(m);
        // Six faces of four vertices and six indexes each. Vertices are not shared between faces.
        EXPECT_EQ(m.vertices.size(), 24u);
        EXPECT_EQ(m.indexes.size(), 36u);
        for (auto c : m.colors) EXPECT_EQ(MeshGenerator::ColorToInt(c), MeshGenerator::ColorToInt(engine::Color32(200, 100, 50, 255)));
    }
}

TEST(MeshGeneratorTest, TwoVoxelsInARowMergeIntoSixQuadsGreedyAndTenCulled) {
    Grid g(4, 3, 3);
    g.Set(1, 1, 1);
    g.Set(2, 1, 1);
    // Greedy meshing sees one 2 x 1 x 1 box with six sides. Culled meshing draws 2 * 6 faces less
    // the two that touch, so ten.
    EXPECT_EQ(g.Build(MeshingMode::Greedy).vertices.size(), 6u * 4);
    EXPECT_EQ(g.Build(MeshingMode::Culled).vertices.size(), 10u * 4);
}

TEST(MeshGeneratorTest, GreedyAndCulledCoverTheSameSurfaceArea) {
    Grid g(8, 8, 8);
    for (int k = 0; k < 8; ++k)
        for (int j = 0; j < 8; ++j)
            for (int i = 0; i < 8; ++i)
                if ((i * 7 + j * 3 + k * 5) % 4 != 0 && (i - 4) * (i - 4) + (j - 4) * (j - 4) + (k - 4) * (k - 4) < 14)
                    g.Set(i, j, k, engine::Color32(static_cast<std::uint8_t>(100 + (i % 2) * 50), 80, 60, 255));
    auto area = [](const MeshBuffers& m) {
        float total = 0;
        for (size_t t = 0; t < m.indexes.size(); t += 3) total += Normal(m, t).magnitude() / 2;
        return total;
    };
    MeshBuffers greedy = g.Build(MeshingMode::Greedy), culled = g.Build(MeshingMode::Culled);
    ExpectConsistent(greedy);
    EXPECT_LT(greedy.vertices.size(), culled.vertices.size());
    // Merging may change how the surface is cut up but not how much of it there is.
    EXPECT_NEAR(area(greedy), area(culled), 1e-3);
}

TEST(MeshGeneratorTest, FacesPointAwayFromTheirVoxel) {
    Grid g(3, 3, 3);
    // The voxel fills 1 to 2 on each axis, so its centre is at 1.5. A rightly wound triangle gives
    // a dot product of 0.5 below, a flipped one -0.5.
    g.Set(1, 1, 1);
    for (MeshingMode mode : {MeshingMode::Greedy, MeshingMode::Culled}) {
        MeshBuffers m = g.Build(mode);
        for (size_t t = 0; t < m.indexes.size(); t += 3) {
            Vector3 centre = (m.vertices[m.indexes[t]] + m.vertices[m.indexes[t + 1]] + m.vertices[m.indexes[t + 2]]) / 3;
            // Clockwise seen from the front (left-handed), so the engine's normal points outward.
            EXPECT_GT(Vector3::Dot(Normal(m, t), centre - Vector3(1.5f, 1.5f, 1.5f)), 0) << "triangle " << t / 3;
        }
    }
}

TEST(MeshGeneratorTest, TopFaceCornersAreShadedByTheLayerAboveAndSplitAccordingly) {
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> above;
        float intensity;
        int bits;
        bool splitOneTwo;
    };
    // The neighbour at -x touches both corners on that side of the top face and sets two bits,
    // while the diagonal one touches a single corner. With only slot 0 dark, the split runs
    // through slots 1 and 2, which keeps the dark corner in one triangle. At zero intensity no
    // bits are set, even with a neighbour present.
    const Case cases[] = {
        {"edge neighbour at -x", {{0, 1, 1}}, 0.2f, 1 | 2, false},
        {"diagonal neighbour at -x -z", {{0, 1, 0}}, 0.2f, 1, true},
        {"no intensity", {{0, 1, 1}}, 0.0f, 0, false},
        {"nothing above", {}, 0.2f, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid g(3, 3, 3);
        g.Set(1, 0, 1);
        for (auto p : c.above) g.Set(p[0], p[1], p[2]);
        MeshRequest r = g.Request(MeshingMode::Culled, c.intensity);
        game::VoxelFace face;
        MeshGenerator::GetVoxelFace(face, 1, 0, 1, MeshGenerator::TOP, r);
        EXPECT_TRUE(face.Active);
        EXPECT_EQ(face.VertShade, c.bits);

        MeshBuffers m;
        MeshGenerator::Quad({1, 1, 2}, {2, 1, 2}, {2, 1, 1}, {1, 1, 1}, MeshGenerator::TOP, 1.0f, 0.0f, face, false,
                            c.intensity, m);
        ASSERT_EQ(m.indexes.size(), 6u);
        // The 1-2 split has both triangles on slots 1 and 2; the 0-3 split on slots 0 and 3.
        const bool oneTwo = m.indexes[0] == 2 && m.indexes[2] == 1;
        EXPECT_EQ(oneTwo, c.splitOneTwo);
        const bool slot0 = c.bits & 1, slot2 = c.bits & 2;
        // A shaded corner keeps 1 - 0.2 of its colour: 200 * 0.8 = 160.
        EXPECT_EQ(m.colors[0].r, slot0 ? 160 : 200);
        EXPECT_EQ(m.colors[2].r, slot2 ? 160 : 200);
        EXPECT_EQ(m.colors[1].r, 200);
        EXPECT_EQ(m.colors[3].r, 200);
    }
}

TEST(MeshGeneratorTest, ShadedFullChannelsDropToTheirShare) {
    game::VoxelFace face;
    face.Active = true;
    face.Color = MeshGenerator::ColorToInt(engine::Color32(255, 200, 0, 77));
    // All four corners are shaded by hand, so no voxels are needed. 255 drops to 204 and 200 to
    // 160, while alpha stays at 77.
    face.VertShade = game::TopLeft | game::TopRight | game::BottomRight | game::BottomLeft;
    MeshBuffers m;
    MeshGenerator::Quad({0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}, MeshGenerator::BOTTOM, 1.0f, 0.0f, face, true, 0.2f, m);
    for (auto c : m.colors) {
        EXPECT_EQ(c.r, 204);
        EXPECT_EQ(c.g, 160);
        EXPECT_EQ(c.b, 0);
        EXPECT_EQ(c.a, 77);
    }
}

TEST(MeshGeneratorTest, MarchingCubesIgnoresTheLowBoundaryPlanes) {
    Grid g(4, 4, 4);
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k) g.Set(0, j, k);
    // A full plane at x = 0 yields no triangles, so voxels meant to show up in this mode must
    // start at index 1, as in the next test.
    EXPECT_TRUE(g.Build(MeshingMode::Marching).indexes.empty());
}

TEST(MeshGeneratorTest, MarchingCubesClosesABlockInItsOwnColours) {
    Grid g(6, 6, 6);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k) g.Set(i, j, k, engine::Color32(10, static_cast<std::uint8_t>(20 * i), 30, 255));
    MeshBuffers m = g.Build(MeshingMode::Marching);
    ExpectConsistent(m);
    ASSERT_FALSE(m.indexes.empty());
    EXPECT_TRUE(m.errors.empty());
    // The block's red is 10 throughout, so pure red cannot come from its voxels.
    for (auto c : m.colors) EXPECT_FALSE(c.r == 255 && c.g == 0 && c.b == 0) << "a red triangle";
    // Closed: summed area vectors cancel, and every triangle faces away from the block's centre.
    Vector3 sum;
    // Voxels 1 to 3 span 1 to 4 in space, so the middle is 2.5.
    const Vector3 centre(2.5f, 2.5f, 2.5f);
    for (size_t t = 0; t < m.indexes.size(); t += 3) {
        Vector3 n = Normal(m, t);
        sum += n;
        Vector3 mid = (m.vertices[m.indexes[t]] + m.vertices[m.indexes[t + 1]] + m.vertices[m.indexes[t + 2]]) / 3;
        // Slivers with almost no area have no dependable direction and are left out of the facing
        // check, though they still count in the sum.
        if (n.sqrMagnitude() > 1e-8f) {
            EXPECT_GT(Vector3::Dot(n, mid - centre), 0) << "triangle " << t / 3;
        }
    }
    EXPECT_LT(sum.magnitude(), 1e-3f);
}

TEST(MeshGeneratorTest, ATooShortArrayGivesRedTrianglesAndTheCoordinateMessage) {
    Grid g(4, 4, 4);
    g.Set(1, 1, 1);
    MeshRequest r = g.Request(MeshingMode::Marching);
    std::vector<Voxel> shorter(g.voxels.begin(), g.voxels.begin() + 22);  // up to (1, 1, 1)
    // Voxel (1, 1, 1) is index 1 + 4 * (1 + 4 * 1) = 21, the last one kept. The bounds still claim
    // a full 4 x 4 x 4 grid, so its neighbour (2, 1, 1) at index 22 is already outside the array.
    r.voxels = game::VoxelGrid::Whole(shorter, 3, 3, 3);
    MeshBuffers m;
    MeshGenerator::Generate(m, r);
    ASSERT_FALSE(m.errors.empty());
    EXPECT_EQ(m.errors.front().rfind("x: ", 0), 0u);
    EXPECT_NE(m.errors.front().find(" ub0: 3 ub1: 3 ub2: 3"), std::string::npos);
}

TEST(MeshGeneratorTest, AnUnknownModeLeavesTheListsAlone) {
    Grid g(2, 2, 2);
    g.Set(0, 0, 0);
    MeshBuffers m;
    // This vertex is a marker: it would be lost if the lists were cleared, and the count would
    // grow if anything were added.
    m.vertices.push_back({1, 2, 3});
    MeshGenerator::Generate(m, g.Request(static_cast<MeshingMode>(7)));
    EXPECT_EQ(m.vertices.size(), 1u);
}

TEST(MeshGeneratorTest, ColoursPackAsAlphaRedGreenBlue) {
    engine::Color32 c(0x12, 0x34, 0x56, 0x78);
    // Alpha takes the top byte. 0x78 leaves the highest bit clear, so the constant fits a signed
    // int.
    EXPECT_EQ(MeshGenerator::ColorToInt(c), 0x78123456);
    auto back = MeshGenerator::IntToColor(0x78123456);
    EXPECT_EQ(back.r, 0x12);
    EXPECT_EQ(back.g, 0x34);
    EXPECT_EQ(back.b, 0x56);
    EXPECT_EQ(back.a, 0x78);
}

}  // namespace
