#include "game/voxel/MeshGenerator.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace game {

using engine::Vector3;

void MeshBuffers::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    indexes.clear();
    errors.clear();
}

VoxelGrid VoxelGrid::Whole(const std::vector<Voxel>& voxels, int ub0, int ub1, int ub2) {
    VoxelGrid g;
    g.data = voxels.data();
    g.count = voxels.size();
    g.size = TessarakPoint(ub0 + 1, ub1 + 1, ub2 + 1);
    g.ub0 = ub0;
    g.ub1 = ub1;
    g.ub2 = ub2;
    return g;
}

namespace {

/// Per side: the axis the face looks along, its direction, and the face's two axes (first, second)
/// for the corner-shading table.
struct SideInfo {
    int normalAxis;
    int normalSign;
    int axisA;
    int axisB;
    // Offsets (along axisA, axisB) of the corners behind bits 1, 2, 4, 8.
    int corner[4][2];
};

constexpr SideInfo kSides[6] = {
    {2, -1, 0, 1, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},  // SOUTH
    {2, 1, 0, 1, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},   // NORTH
    {0, 1, 1, 2, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},   // EAST
    {0, -1, 1, 2, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},  // WEST
    {1, 1, 0, 2, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}},   // TOP
    {1, -1, 0, 2, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}},  // BOTTOM
};

// Overlap offsets per slot (0 bottomLeft, 1 bottomRight, 2 topLeft, 3 topRight), by side pair.
constexpr float kOverlap[3][4][3] = {
    {{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}},  // SOUTH, NORTH
    {{0, -1, -1}, {0, -1, 1}, {0, 1, -1}, {0, 1, 1}},  // EAST, WEST
    {{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}},  // TOP, BOTTOM
};

constexpr bool IsBackFace(int side) {
    return side == MeshGenerator::SOUTH || side == MeshGenerator::WEST || side == MeshGenerator::BOTTOM;
}

/// The face's first and second axes in the corner convention.
constexpr void FaceAxes(int side, int& u, int& v) {
    int d = kSides[side].normalAxis;
    u = (d + 1) % 3;
    v = (d + 2) % 3;
}

/// Corner bits of a face at frame position p on `side` (intensity > 0).
int ShadeBits(const VoxelGrid& g, const int p[3], int side) {
    const SideInfo& s = kSides[side];
    int q[3] = {p[0], p[1], p[2]};
    q[s.normalAxis] += s.normalSign;
    int bits = 0;
    for (int c = 0; c < 4; ++c) {
        int da = s.corner[c][0], db = s.corner[c][1];
        int a[3] = {q[0], q[1], q[2]};
        a[s.axisA] += da;
        int b[3] = {q[0], q[1], q[2]};
        b[s.axisB] += db;
        int ab[3] = {a[0], a[1], a[2]};
        ab[s.axisB] += db;
        if (g.Solid(a[0], a[1], a[2]) || g.Solid(b[0], b[1], b[2]) || g.Solid(ab[0], ab[1], ab[2])) bits |= 1 << c;
    }
    return bits;
}

/// Emits a rectangle with its smallest corner at `o` (voxel units), extent du along the face's
/// first axis and dv along its second.
void EmitRect(MeshBuffers& out, const int o[3], int du, int dv, int side, const VoxelFace& face,
              const MeshRequest& r) {
    int u, v;
    FaceAxes(side, u, v);
    Vector3 bl(static_cast<float>(o[0]), static_cast<float>(o[1]), static_cast<float>(o[2]));
    Vector3 stepU, stepV;
    stepU[u] = static_cast<float>(du);
    stepV[v] = static_cast<float>(dv);
    MeshGenerator::Quad(bl + stepU, bl + stepU + stepV, bl + stepV, bl, side, r.voxelSize, r.overlapAmount, face,
                        IsBackFace(side), r.selfShadeIntensity, out);
}

/// The chunk and a one-voxel border as flat arrays (solid flag and packed colour), read once per
/// build so the meshers' many neighbour tests are plain loads at fixed offsets.
struct Block {
    int sx, sy, sz;
    int stride[3];
    std::vector<unsigned char> solid;
    std::vector<int> colour;
    // Per side: the offset of the neighbour in front, and of the three front-layer voxels of each corner.
    int front[6];
    int corner[6][4][3];

    explicit Block(const MeshRequest& r) : sx(r.xSize + 2), sy(r.ySize + 2), sz(r.zSize + 2) {
        stride[0] = 1;
        stride[1] = sx;
        stride[2] = sx * sy;
        const size_t n = static_cast<size_t>(sx) * sy * sz;
        // Padded: the greedy pass reads eight cells at once, up to seven past a row's end.
        solid.assign(n + 16, 0);
        colour.assign(n, 0);
        size_t i = 0;
        for (int z = -1; z <= r.zSize; ++z)
            for (int y = -1; y <= r.ySize; ++y, i += sx) {
                // Rows of x are contiguous in the grid: find the row's first voxel once.
                const int fy = y + r.yOffset, fz = z + r.zOffset;
                const int x0 = std::max(-1, -r.xOffset), x1 = std::min(r.xSize, r.voxels.ub0 - r.xOffset);
                if (x0 > x1) continue;
                const Voxel* first = r.voxels.Get(x0 + r.xOffset, fy, fz);
                const Voxel* last = r.voxels.Get(x1 + r.xOffset, fy, fz);
                const bool contiguous = first && last && last - first == x1 - x0;
                for (int x = x0; x <= x1; ++x) {
                    const Voxel* v = contiguous ? first + (x - x0) : r.voxels.Get(x + r.xOffset, fy, fz);
                    if (!v) continue;
                    solid[i + x + 1] = v->Active();
                    colour[i + x + 1] = MeshGenerator::ColorToInt(v->Color);
                }
            }
        for (int side = 0; side < 6; ++side) {
            const SideInfo& s = kSides[side];
            front[side] = s.normalSign * stride[s.normalAxis];
            for (int c = 0; c < 4; ++c) {
                const int a = s.corner[c][0] * stride[s.axisA], b = s.corner[c][1] * stride[s.axisB];
                corner[side][c][0] = front[side] + a;
                corner[side][c][1] = front[side] + b;
                corner[side][c][2] = front[side] + a + b;
            }
        }
    }
    /// Chunk-local (x, y, z), which may lie on the border.
    int Index(int x, int y, int z) const { return (x + 1) + stride[1] * (y + 1) + stride[2] * (z + 1); }
    /// The drawn face of the voxel at `i` on `side`, as the face test gives it.
    bool Face(int i, int side, float intensity, VoxelFace& face) const {
        if (!solid[i] || solid[i + front[side]]) return false;
        face.Active = true;
        face.Color = colour[i];
        face.Side = side;
        int bits = 0;
        if (intensity > 0)
            for (int c = 0; c < 4; ++c) {
                const int* o = corner[side][c];
                if (solid[i + o[0]] | solid[i + o[1]] | solid[i + o[2]]) bits |= 1 << c;
            }
        face.VertShade = bits;
        return true;
    }
};

}  // namespace

void MeshGenerator::Generate(MeshBuffers& out, const MeshRequest& request) {
    switch (request.mode) {
        case MeshingMode::Greedy: GenerateGreedy(out, request); break;
        case MeshingMode::Culled: GenerateCulled(out, request); break;
        case MeshingMode::Marching: GenerateMarching(out, request); break;
        default: break;  // any other mode builds nothing
    }
}

void MeshGenerator::GetVoxelFace(VoxelFace& face, int x, int y, int z, int side, const MeshRequest& r) {
    int p[3] = {x + r.xOffset, y + r.yOffset, z + r.zOffset};
    const Voxel* v = r.voxels.Get(p[0], p[1], p[2]);
    face.Active = v && v->Active();
    face.Color = v ? ColorToInt(v->Color) : 0;
    face.VertShade = 0;
    face.Side = side;
    if (!face.Active) return;
    if (r.selfShadeIntensity > 0) face.VertShade = ShadeBits(r.voxels, p, side);
    const SideInfo& s = kSides[side];
    p[s.normalAxis] += s.normalSign;
    face.Active = !r.voxels.Solid(p[0], p[1], p[2]);
}

void MeshGenerator::Quad(const Vector3& topLeft, const Vector3& topRight, const Vector3& bottomRight,
                         const Vector3& bottomLeft, int dir, float voxelSize, float overlapAmount, const VoxelFace& face,
                         bool backFace, float selfShadeIntensity, MeshBuffers& out) {
    const int b = static_cast<int>(out.vertices.size());
    const Vector3 corners[4] = {bottomLeft, bottomRight, topLeft, topRight};
    const float (*offsets)[3] = kOverlap[dir <= NORTH ? 0 : (dir <= WEST ? 1 : 2)];
    for (int slot = 0; slot < 4; ++slot) {
        Vector3 p = corners[slot] * voxelSize;
        if (overlapAmount > 0)
            p += Vector3(offsets[slot][0], offsets[slot][1], offsets[slot][2]) * overlapAmount;
        out.vertices.push_back(p);
    }

    const engine::Color32 c = IntToColor(face.Color);
    const int slotBits[4] = {TopLeft, BottomLeft, TopRight, BottomRight};
    const float shaded = 1.0f - selfShadeIntensity;
    for (int slot = 0; slot < 4; ++slot) {
        if (!IsBitSet(face.VertShade, slotBits[slot])) {
            out.colors.push_back(c);
            continue;
        }
        auto channel = [&](std::uint8_t value) {
            float f = std::clamp(value / 255.0f * shaded, 0.0f, 1.0f);
            return static_cast<std::uint8_t>(f * 255.0f);
        };
        out.colors.emplace_back(channel(c.r), channel(c.g), channel(c.b), c.a);
    }

    const int a = IsBitSet(face.VertShade, TopRight) + IsBitSet(face.VertShade, BottomLeft);
    const int bb = IsBitSet(face.VertShade, TopLeft) + IsBitSet(face.VertShade, BottomRight);
    const int n = a + bb;
    const bool splitOneTwo = (a > bb && n > 2) || (a <= bb && n == 1);
    static constexpr int kIndices[2][2][6] = {
        {{3, 1, 0, 0, 2, 3}, {3, 2, 0, 0, 1, 3}},  // slot 0–3 diagonal: front, back
        {{2, 3, 1, 1, 0, 2}, {2, 0, 1, 1, 3, 2}},  // slot 1–2 diagonal
    };
    for (int i : kIndices[splitOneTwo ? 1 : 0][backFace ? 1 : 0]) out.indexes.push_back(b + i);

    out.uvs.emplace_back(0.0f, 0.0f);
    out.uvs.emplace_back(1.0f, 0.0f);
    out.uvs.emplace_back(0.0f, 1.0f);
    out.uvs.emplace_back(1.0f, 1.0f);
}

namespace {

/// Writes quads exactly as MeshGenerator::Quad does, with the shaded channels looked up in a
/// table made once per build instead of computed per corner.
class QuadWriter {
public:
    QuadWriter(MeshBuffers& out, const MeshRequest& r) : out(out), r(r) {
        const float shaded = 1.0f - r.selfShadeIntensity;
        for (int v = 0; v < 256; ++v) {
            float f = std::clamp(static_cast<std::uint8_t>(v) / 255.0f * shaded, 0.0f, 1.0f);
            dark[v] = static_cast<std::uint8_t>(f * 255.0f);
        }
    }
    void Reserve(size_t quads) {
        out.vertices.reserve(quads * 4);
        out.uvs.reserve(quads * 4);
        out.colors.reserve(quads * 4);
        out.indexes.reserve(quads * 6);
    }
    /// The rectangle with its smallest corner at `o` (voxel units), du along the side's first
    /// face axis and dv along its second, as EmitRect gives it to Quad.
    void Rect(const int o[3], int du, int dv, int side, int colour, int shade) {
        int u, v;
        FaceAxes(side, u, v);
        const Vector3 bl(static_cast<float>(o[0]), static_cast<float>(o[1]), static_cast<float>(o[2]));
        Vector3 stepU, stepV;
        stepU[u] = static_cast<float>(du);
        stepV[v] = static_cast<float>(dv);
        const Vector3 corners[4] = {bl, bl + stepV, bl + stepU, bl + stepU + stepV};
        const int b = static_cast<int>(out.vertices.size());
        const float (*offsets)[3] = kOverlap[side <= MeshGenerator::NORTH ? 0 : (side <= MeshGenerator::WEST ? 1 : 2)];
        for (int slot = 0; slot < 4; ++slot) {
            Vector3 p = corners[slot] * r.voxelSize;
            if (r.overlapAmount > 0)
                p += Vector3(offsets[slot][0], offsets[slot][1], offsets[slot][2]) * r.overlapAmount;
            out.vertices.push_back(p);
        }
        const engine::Color32 c = MeshGenerator::IntToColor(colour);
        const engine::Color32 shadedColour(dark[c.r], dark[c.g], dark[c.b], c.a);
        static constexpr int kSlotBits[4] = {TopLeft, BottomLeft, TopRight, BottomRight};
        for (int slot = 0; slot < 4; ++slot) out.colors.push_back((shade & kSlotBits[slot]) ? shadedColour : c);
        const int a = ((shade & TopRight) != 0) + ((shade & BottomLeft) != 0);
        const int bb = ((shade & TopLeft) != 0) + ((shade & BottomRight) != 0);
        const int n = a + bb;
        const bool splitOneTwo = (a > bb && n > 2) || (a <= bb && n == 1);
        static constexpr int kIndices[2][2][6] = {
            {{3, 1, 0, 0, 2, 3}, {3, 2, 0, 0, 1, 3}},
            {{2, 3, 1, 1, 0, 2}, {2, 0, 1, 1, 3, 2}},
        };
        for (int i : kIndices[splitOneTwo ? 1 : 0][IsBackFace(side) ? 1 : 0]) out.indexes.push_back(b + i);
        out.uvs.insert(out.uvs.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
    }

private:
    MeshBuffers& out;
    const MeshRequest& r;
    std::uint8_t dark[256];
};

/// Every drawn face of a chunk, side by side: per layer a bit per cell of the face mask, and the
/// face's colour and shading where the bit is set. Filled from one pass over the block that skips
/// eight cells at a time where nothing is drawn.
struct FaceLayers {
    int du[6], dv[6], layers[6];
    size_t words[6];  // bit words per layer
    std::vector<std::uint64_t> bits[6];
    std::vector<std::uint64_t> keys[6];  // (colour << 32) | (shade << 1) | 1, where the bit is set
    size_t faces = 0;
};

constexpr int kPassSides[2][3] = {{MeshGenerator::WEST, MeshGenerator::BOTTOM, MeshGenerator::SOUTH},
                                  {MeshGenerator::EAST, MeshGenerator::TOP, MeshGenerator::NORTH}};

void FindFaces(const Block& block, const MeshRequest& r, FaceLayers& f) {
    const int dims[3] = {r.xSize, r.ySize, r.zSize};
    for (int side = 0; side < 6; ++side) {
        const int d = kSides[side].normalAxis;
        f.du[side] = dims[(d + 1) % 3];
        f.dv[side] = dims[(d + 2) % 3];
        f.layers[side] = dims[d];
        const size_t cells = static_cast<size_t>(f.du[side]) * f.dv[side];
        f.words[side] = (cells + 63) / 64;
        f.bits[side].assign(f.words[side] * f.layers[side], 0);
        f.keys[side].resize(cells * f.layers[side]);
    }
    f.faces = 0;
    const bool shade = r.selfShadeIntensity > 0;
    const unsigned char* solid = block.solid.data();
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    for (int z = 0; z < r.zSize; ++z)
        for (int y = 0; y < r.ySize; ++y) {
            const int row = block.Index(0, y, z);
            for (int x0 = 0; x0 < r.xSize; x0 += 8) {
                const int count = std::min(8, r.xSize - x0);
                const int cell0 = row + x0;
                std::uint64_t here;
                std::memcpy(&here, solid + cell0, 8);
                if (count < 8) here &= (1ull << (8 * count)) - 1;
                if (!here) continue;
                for (int side = 0; side < 6; ++side) {
                    std::uint64_t front;
                    std::memcpy(&front, solid + cell0 + block.front[side], 8);
                    std::uint64_t drawn = here & (front ^ kOnes);
                    if (!drawn) continue;
                    const int d = kSides[side].normalAxis, u = (d + 1) % 3, v = (d + 2) % 3;
                    const size_t cells = static_cast<size_t>(f.du[side]) * f.dv[side];
                    std::uint64_t* bits = f.bits[side].data();
                    std::uint64_t* keys = f.keys[side].data();
                    do {
                        const int k = __builtin_ctzll(drawn) >> 3;
                        drawn &= drawn - 1;  // one bit per byte: this clears cell k
                        const int pos[3] = {x0 + k, y, z};
                        const int cell = cell0 + k;
                        int shadeBits = 0;
                        if (shade)
                            for (int c = 0; c < 4; ++c) {
                                const int* o = block.corner[side][c];
                                if (solid[cell + o[0]] | solid[cell + o[1]] | solid[cell + o[2]]) shadeBits |= 1 << c;
                            }
                        const size_t m = static_cast<size_t>(pos[u]) + static_cast<size_t>(f.du[side]) * pos[v];
                        bits[f.words[side] * pos[d] + (m >> 6)] |= 1ull << (m & 63);
                        keys[cells * pos[d] + m] = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(block.colour[cell])) << 32) |
                                                   (static_cast<std::uint64_t>(shadeBits) << 1) | 1u;
                        ++f.faces;
                    } while (drawn);
                }
            }
        }
}

}  // namespace

void MeshGenerator::GenerateGreedy(MeshBuffers& out, const MeshRequest& r) {
    out.Clear();
    const int dims[3] = {r.xSize, r.ySize, r.zSize};
    if (dims[0] <= 0 || dims[1] <= 0 || dims[2] <= 0) return;
    const Block block(r);
    // Kept per thread: a build allocates nothing once its sizes have been seen.
    thread_local FaceLayers faces;
    FindFaces(block, r, faces);
    if (faces.faces == 0) return;
    QuadWriter writer(out, r);
    writer.Reserve(faces.faces);
    // Sides in the order the rectangles are written: back faces of x, y, z, then front faces.
    for (int pass = 0; pass < 2; ++pass) {
        const bool backFace = pass == 0;
        for (int d = 0; d < 3; ++d) {
            const int u = (d + 1) % 3, v = (d + 2) % 3;
            const int side = kPassSides[pass][d];
            const int du = faces.du[side], dv = faces.dv[side];
            const size_t cells = static_cast<size_t>(du) * dv, words = faces.words[side];
            for (int layer = 0; layer < dims[d]; ++layer) {
                std::uint64_t* bits = faces.bits[side].data() + words * layer;
                const std::uint64_t* keys = faces.keys[side].data() + cells * layer;
                auto filled = [bits](size_t m) { return (bits[m >> 6] >> (m & 63)) & 1u; };
                // Cells in ascending order, each rectangle starting at the first cell left: the
                // order a scan of the whole mask would take.
                for (size_t w = 0; w < words; ++w)
                    while (bits[w]) {
                        const size_t m = w * 64 + static_cast<size_t>(__builtin_ctzll(bits[w]));
                        const int i = static_cast<int>(m % du), j = static_cast<int>(m / du);
                        const std::uint64_t face = keys[m];
                        int width = 1;
                        while (i + width < du && filled(m + width) && keys[m + width] == face) ++width;
                        int height = 1;
                        for (; j + height < dv; ++height) {
                            const size_t row = m + static_cast<size_t>(du) * height;
                            bool same = true;
                            for (int k = 0; k < width && same; ++k) same = filled(row + k) && keys[row + k] == face;
                            if (!same) break;
                        }
                        for (int l = 0; l < height; ++l)
                            for (int k = 0; k < width; ++k) {
                                const size_t c = m + static_cast<size_t>(du) * l + k;
                                bits[c >> 6] &= ~(1ull << (c & 63));
                            }
                        int o[3];
                        o[d] = backFace ? layer : layer + 1;
                        o[u] = i;
                        o[v] = j;
                        writer.Rect(o, width, height, side, static_cast<int>(face >> 32), static_cast<int>((face >> 1) & 15));
                    }
            }
        }
    }
}

void MeshGenerator::GenerateCulled(MeshBuffers& out, const MeshRequest& r) {
    out.Clear();
    if (r.xSize <= 0 || r.ySize <= 0 || r.zSize <= 0) return;
    const Block block(r);
    VoxelFace face;
    for (int z = 0; z < r.zSize; ++z)
        for (int y = 0; y < r.ySize; ++y) {
            int cell = block.Index(0, y, z);
            for (int x = 0; x < r.xSize; ++x, ++cell) {
                if (!block.solid[cell]) continue;
                for (int side = 0; side < 6; ++side) {
                    if (!block.Face(cell, side, r.selfShadeIntensity, face)) continue;
                    int o[3] = {x, y, z};
                    if (kSides[side].normalSign > 0) ++o[kSides[side].normalAxis];
                    EmitRect(out, o, 1, 1, side, face, r);
                }
            }
        }
}

}  // namespace game
