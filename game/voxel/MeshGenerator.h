#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "game/voxel/Voxel.h"

namespace game {

enum class MeshingMode { Greedy = 0, Culled = 1, Marching = 2 };

}  // namespace game

VANTREL_ENUM_NAMES(game::MeshingMode, {0, "Greedy"}, {1, "Culled"}, {2, "Marching"})

namespace game {

/// The four lists a build fills. Indices are 32-bit: a chunk can pass 65,535 vertices.
struct MeshBuffers {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color32> colors;
    std::vector<int> indexes;
    /// Problems found while building, logged by the main thread afterwards.
    std::vector<std::string> errors;

    void Clear();
    bool Empty() const { return vertices.empty() || indexes.empty(); }
};

/// Read-only voxels in frame coordinates: the frame's whole array, or a copied block of it (a chunk
/// and its one-voxel border). Positions outside the frame are empty.
struct VoxelGrid {
    const Voxel* data = nullptr;
    std::size_t count = 0;
    /// The block's first voxel and size, in frame coordinates.
    TessarakPoint origin;
    TessarakPoint size;
    /// The frame's upper bounds (XSize − 1, YSize − 1, ZSize − 1).
    int ub0 = -1, ub1 = -1, ub2 = -1;

    /// The frame's whole array.
    static VoxelGrid Whole(const std::vector<Voxel>& voxels, int ub0, int ub1, int ub2);
    /// nullptr outside the frame, the block or the array.
    const Voxel* Get(int x, int y, int z) const {
        if (x < 0 || y < 0 || z < 0 || x > ub0 || y > ub1 || z > ub2) return nullptr;
        int bx = x - origin.X, by = y - origin.Y, bz = z - origin.Z;
        if (bx < 0 || by < 0 || bz < 0 || bx >= size.X || by >= size.Y || bz >= size.Z) return nullptr;
        std::size_t i = static_cast<std::size_t>(bx) +
                        static_cast<std::size_t>(size.X) * (static_cast<std::size_t>(by) + static_cast<std::size_t>(size.Y) * bz);
        return i < count ? data + i : nullptr;
    }
    bool Solid(int x, int y, int z) const {
        const Voxel* v = Get(x, y, z);
        return v && v->Active();
    }
};

/// What a chunk build reads.
struct MeshRequest {
    VoxelGrid voxels;
    float voxelSize = 0.1f;
    float overlapAmount = 0.0f;
    /// The chunk's origin and extent in voxels.
    int xOffset = 0, yOffset = 0, zOffset = 0;
    int xSize = 0, ySize = 0, zSize = 0;
    float selfShadeIntensity = 0.2f;
    MeshingMode mode = MeshingMode::Greedy;
};

/// Corner shading bits of a face.
enum Corners : int { TopLeft = 1, TopRight = 2, BottomRight = 4, BottomLeft = 8 };

/// One voxel face as the meshers compare them.
struct VoxelFace {
    int Color = 0;
    int VertShade = 0;
    bool Active = false;
    int Side = 0;
    /// The side is not compared.
    friend bool operator==(const VoxelFace& a, const VoxelFace& b) {
        return a.Active == b.Active && a.Color == b.Color && a.VertShade == b.VertShade;
    }
};

/// Turns one chunk of voxels into triangles: greedy rectangles, one square per visible face, or
/// marching cubes over half voxels. Re-entrant; writes only the buffers it is given.
class MeshGenerator {
public:
    static constexpr int SOUTH = 0, NORTH = 1, EAST = 2, WEST = 3, TOP = 4, BOTTOM = 5;

    static void Generate(MeshBuffers& out, const MeshRequest& request);
    static void GenerateGreedy(MeshBuffers& out, const MeshRequest& request);
    static void GenerateCulled(MeshBuffers& out, const MeshRequest& request);
    static void GenerateMarching(MeshBuffers& out, const MeshRequest& request);

    /// The face of chunk-local voxel (x, y, z) on `side`, with its corner shading.
    static void GetVoxelFace(VoxelFace& face, int x, int y, int z, int side, const MeshRequest& request);
    /// Appends one quad (corners in voxel units).
    static void Quad(const engine::Vector3& topLeft, const engine::Vector3& topRight, const engine::Vector3& bottomRight,
                     const engine::Vector3& bottomLeft, int dir, float voxelSize, float overlapAmount,
                     const VoxelFace& face, bool backFace, float selfShadeIntensity, MeshBuffers& out);

    static bool IsVoxelAt(int x, int y, int z, const VoxelGrid& voxels) { return voxels.Solid(x, y, z); }
    /// Sub-grid (half-voxel) solid test; voxels at coordinate 0 on any axis count as empty.
    static bool IsVoxelAtMarching(const VoxelGrid& voxels, int sx, int sy, int sz, const TessarakPoint& origin);
    /// p2 when valp1, else p1: edge vertices sit on the empty corner.
    static engine::Vector3 VertexInterp(const engine::Vector3& p1, const engine::Vector3& p2, bool valp1, bool valp2);
    static bool IsBitSet(int b, int pos) { return (b & pos) == pos; }
    static int ColorToInt(const engine::Color32& c) {
        return static_cast<int>((static_cast<std::uint32_t>(c.a) << 24) | (static_cast<std::uint32_t>(c.r) << 16) |
                                (static_cast<std::uint32_t>(c.g) << 8) | c.b);
    }
    static engine::Color32 IntToColor(int packed) {
        auto u = static_cast<std::uint32_t>(packed);
        return engine::Color32(static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 8),
                               static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 24));
    }

    /// Marching-cubes tables: edges cut per corner pattern, and triangles as edge triples ending in −1.
    static const int* edgeTable();
    static const int* triTable(int cubeIndex);
    static constexpr int kTriRowLength = 64;
};

}  // namespace game
