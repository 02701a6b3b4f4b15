// The meshers' exact output (every vertex, uv, colour and index, in order) for shapes of every
// kind, pinned by a fingerprint taken from a build known to be right. A faster mesher must keep
// these: the drawing, the colliders and the saved snapshots all depend on the order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/voxel/MeshGenerator.h"
#include "support/VoxelShapes.h"

namespace {

using game::MeshBuffers;
using game::MeshGenerator;
using game::MeshingMode;
using game::MeshRequest;
using game::Voxel;
using game::VoxelState;

using Shape = testing_support::VoxelShape;
constexpr Shape Sphere = Shape::Sphere, Hills = Shape::Hills, Noise = Shape::Noise, Checker = Shape::Checker,
                Slab = Shape::Slab;

/// FNV-1a over the bytes of the four lists, in order.
std::uint64_t Fingerprint(const MeshBuffers& m) {
    // The start value and the multiplier below are part of the pinned results: changing either one
    // changes the fingerprints in the table.
    std::uint64_t h = 1469598103934665603ull;
    auto add = [&](const void* data, size_t bytes) {
        // Unsigned bytes matter here, as a signed char above 127 would be sign-extended and flip
        // the upper bits of h.
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    // Floats are hashed by their bits, so even a last-digit rounding difference or -0.0 in place
    // of 0.0 changes the result. Taking exactly three floats per vertex keeps any padding out of
    // the hash.
    for (const auto& v : m.vertices) add(&v, sizeof(float) * 3);
    for (const auto& u : m.uvs) add(&u, sizeof(float) * 2);
    for (const auto& c : m.colors) add(&c, 4);
    // The ints are hashed as they lie in memory, so byte order counts. An empty list adds nothing.
    add(m.indexes.data(), m.indexes.size() * sizeof(int));
    return h;
}

struct Case {
    const char* name;
    Shape shape;
    int n;
    /// The chunk: origin and size inside the n³ frame (a chunk inside reads its neighbours).
    int offset, size;
    float intensity, overlap;
    MeshingMode mode;
    // Checked apart from the fingerprint, so a failure shows whether the amount of geometry
    // changed or only its values or order.
    size_t vertices;
    std::uint64_t fingerprint;
};

MeshBuffers Build(const Case& c, const std::vector<Voxel>& voxels) {
    MeshRequest r;
    r.voxels = game::VoxelGrid::Whole(voxels, c.n - 1, c.n - 1, c.n - 1);
    // One offset and one size serve all three axes. Offset 12 and size 16 in a frame of 40 cover
    // voxels 12 to 27, so 11 and 28 exist as neighbours on both sides.
    r.xOffset = r.yOffset = r.zOffset = c.offset;
    r.xSize = r.ySize = r.zSize = c.size;
    r.voxelSize = 0.1f;
    r.selfShadeIntensity = c.intensity;
    r.overlapAmount = c.overlap;
    r.mode = c.mode;
    MeshBuffers out;
    MeshGenerator::Generate(out, r);
    return out;
}

// The checker rows can be worked out by hand: half of 16³ is 2048 voxels with no shared faces, and
// 2048 * 24 = 49152 vertices in both modes. The checker chunk past the edge covers 8 to 23 in a
// frame of 20, so only 12³ / 2 = 864 voxels are real, giving 20736. For the small sphere without
// shading, the greedy count falls from 2624 to 2056, while the culled count stays at 3936 because
// that mode merges nothing.
const Case kCases[] = {
    {"greedy sphere 16, whole", Sphere, 16, 0, 16, 0.2f, 0.0f, MeshingMode::Greedy, 2624u, 10981385076197725035ull},
    {"greedy hills 16, whole", Hills, 16, 0, 16, 0.2f, 0.0f, MeshingMode::Greedy, 1160u, 14605170479248482701ull},
    {"greedy noise 16, whole", Noise, 16, 0, 16, 0.2f, 0.0f, MeshingMode::Greedy, 21344u, 4311035789030450963ull},
    {"greedy checker 16, whole", Checker, 16, 0, 16, 0.2f, 0.0f, MeshingMode::Greedy, 49152u, 6448208857989990479ull},
    {"greedy slab 16, whole", Slab, 16, 0, 16, 0.2f, 0.0f, MeshingMode::Greedy, 72u, 3738775638868192755ull},
    {"greedy sphere 32, whole", Sphere, 32, 0, 32, 0.2f, 0.0f, MeshingMode::Greedy, 10576u, 15952746788880537875ull},
    {"greedy hills, a chunk inside reading its border", Hills, 40, 12, 16, 0.2f, 0.0f, MeshingMode::Greedy, 1516u, 2067319305468197274ull},
    {"greedy noise, a chunk inside reading its border", Noise, 40, 12, 16, 0.2f, 0.0f, MeshingMode::Greedy, 21012u, 11761231536020450046ull},
    {"greedy sphere, unshaded with overlap", Sphere, 16, 0, 16, 0.0f, 0.01f, MeshingMode::Greedy, 2056u, 8579576164435835963ull},
    {"greedy checker, a chunk past the frame's edge", Checker, 20, 8, 16, 0.35f, 0.0f, MeshingMode::Greedy, 20736u, 9878486175933997187ull},
    {"culled sphere 16, whole", Sphere, 16, 0, 16, 0.2f, 0.0f, MeshingMode::Culled, 3936u, 2969323586689683ull},
    {"culled hills 16, whole", Hills, 16, 0, 16, 0.2f, 0.0f, MeshingMode::Culled, 4440u, 3022578545131907277ull},
    {"culled noise 16, whole", Noise, 16, 0, 16, 0.2f, 0.0f, MeshingMode::Culled, 25992u, 7557890377220998655ull},
    {"culled checker 16, whole", Checker, 16, 0, 16, 0.2f, 0.0f, MeshingMode::Culled, 49152u, 16380102854433225395ull},
    {"culled slab 16, whole", Slab, 16, 0, 16, 0.2f, 0.0f, MeshingMode::Culled, 4864u, 5373237123371247995ull},
    {"culled sphere 32, whole", Sphere, 32, 0, 32, 0.2f, 0.0f, MeshingMode::Culled, 15552u, 15846325103075033151ull},
    {"culled hills, a chunk inside reading its border", Hills, 40, 12, 16, 0.2f, 0.0f, MeshingMode::Culled, 2372u, 12679034305435284910ull},
    {"culled noise, a chunk inside reading its border", Noise, 40, 12, 16, 0.2f, 0.0f, MeshingMode::Culled, 24580u, 7246653295842424906ull},
    {"culled sphere, unshaded with overlap", Sphere, 16, 0, 16, 0.0f, 0.01f, MeshingMode::Culled, 3936u, 15678709228361543667ull},
    {"culled checker, a chunk past the frame's edge", Checker, 20, 8, 16, 0.35f, 0.0f, MeshingMode::Culled, 20736u, 7322619703444831355ull},
};

TEST(MeshGoldenTest, GreedyAndCulledOutputStaysExactlyAsPinned) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The shape fills the whole frame of n³ voxels, not just the chunk, because the mesher
        // also reads voxels around the chunk.
        const MeshBuffers m = Build(c, testing_support::MakeVoxelShape(c.shape, c.n));
        EXPECT_EQ(m.vertices.size(), c.vertices);
        // Both checks are non-fatal, so one run reports every case that differs.
        EXPECT_EQ(Fingerprint(m), c.fingerprint);
    }
}

}  // namespace
