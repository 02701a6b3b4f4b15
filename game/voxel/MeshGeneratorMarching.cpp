/*
 * Builds a smoothed chunk mesh by marching cubes on a grid of half-voxel samples. The edge and
 * triangle tables are worked out in code on first use and then shared read-only by all builds. For
 * each cell the mesher samples eight corners, packs them into an index, looks up the cut edges and
 * the triangles for that index, and appends them with one colour per cell. Corner, edge and face
 * numbering tie the tables and the mesher together, so the three arrays must change together.
 */
#include <array>
#include <string>

#include "game/voxel/MeshGenerator.h"

namespace game {

using engine::Vector3;

namespace {

// Corner positions in cube units, numbered as the tables number them.
constexpr int kCorner[8][3] = {{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}};
constexpr int kEdge[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
// The six faces as corner cycles, each turning the same way seen from outside the cube.
constexpr int kFace[6][4] = {{3, 2, 1, 0}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {3, 0, 4, 7}};

// Accepts the corners in either order, because two faces sharing an edge walk it in opposite
// directions. Neighbours in every kFace cycle do share an edge, so the −1 result does not reach
// the table builder.
int EdgeBetween(int a, int b) {
    for (int e = 0; e < 12; ++e)
        if ((kEdge[e][0] == a && kEdge[e][1] == b) || (kEdge[e][0] == b && kEdge[e][1] == a)) return e;
    return -1;
}

/// The tables, derived once from the corner and edge numbering: an edge is cut when its corners
/// differ; on each cube face the cut points are joined so that every solid corner is cut off on
/// its own (diagonal solid corners stay apart, so neighbouring cubes agree and the surface is
/// closed), and the loops so formed are fanned into triangles.
struct Tables {
    std::array<int, 256> edges{};
    std::array<std::array<int, MeshGenerator::kTriRowLength>, 256> tris{};

    // Worked example for index 1, where only corner 0 is solid: edges 0, 3 and 8 are cut, so the
    // mask is 1 + 8 + 256 = 265. The faces give next[0] = 3, next[3] = 8 and next[8] = 0, one
    // loop, and the row becomes 0, 8, 3, −1.
    Tables() {
        for (int index = 0; index < 256; ++index) {
            auto solid = [&](int c) { return (index >> c) & 1; };
            int mask = 0;
            for (int e = 0; e < 12; ++e)
                if (solid(kEdge[e][0]) != solid(kEdge[e][1])) mask |= 1 << e;
            edges[index] = mask;

            // next[e]: the cut edge that follows e along the surface loop.
            int next[12];
            for (int& n : next) n = -1;
            for (const auto& face : kFace) {
                int cuts[4], kinds[4], count = 0;  // kind 1: empty to solid going round the face
                for (int k = 0; k < 4; ++k) {
                    int a = face[k], b = face[(k + 1) % 4];
                    if (solid(a) == solid(b)) continue;
                    cuts[count] = EdgeBetween(a, b);
                    kinds[count] = solid(b);
                    ++count;
                }
                // Each entry into a solid corner is linked to the next cut, which leaves it. The
                // modulo is needed when the walk begins inside a solid corner, as the matching
                // exit is then cuts[0]. A cut edge is entered on just one of its two faces, so
                // next gets one value per cut edge.
                for (int k = 0; k < count; ++k)
                    if (kinds[k] == 1) next[cuts[k]] = cuts[(k + 1) % count];
            }
            auto& row = tris[index];
            row.fill(-1);
            int used = 0;
            bool seen[12] = {};
            for (int start = 0; start < 12; ++start) {
                if (!(mask & (1 << start)) || seen[start]) continue;
                int loop[12], length = 0;
                // Stops on returning to an edge already seen. One index can hold several loops:
                // with the opposite corners 0 and 6 solid (index 65) there are two, found from
                // starts 0 and 5.
                for (int e = start; e >= 0 && !seen[e]; e = next[e]) {
                    seen[e] = true;
                    loop[length++] = e;
                }
                // A loop of n edges gives n − 2 triangles, all sharing loop[0]. The bound on used
                // keeps the last entry at −1, which readers rely on to stop.
                for (int k = 1; k + 1 < length && used + 3 < MeshGenerator::kTriRowLength; ++k) {
                    row[used++] = loop[0];
                    row[used++] = loop[k + 1];
                    row[used++] = loop[k];
                }
            }
        }
    }
};

// The local static is constructed once even if several threads arrive together, so parallel builds
// can share it.
const Tables& GetTables() {
    static const Tables tables;
    return tables;
}

}  // namespace

const int* MeshGenerator::edgeTable() { return GetTables().edges.data(); }
// The mask keeps the row in range for any int; 256 reads row 0.
const int* MeshGenerator::triTable(int cubeIndex) { return GetTables().tris[cubeIndex & 255].data(); }

// Two samples share a voxel: sx = 4 and sx = 5 with origin.X = 16 both read x = 18. Cells never
// sample below their chunk's start, so treating coordinate 0 as empty is what closes the surface
// on the low side of the frame.
bool MeshGenerator::IsVoxelAtMarching(const VoxelGrid& voxels, int sx, int sy, int sz, const TessarakPoint& origin) {
    int x = origin.X + (sx >> 1), y = origin.Y + (sy >> 1), z = origin.Z + (sz >> 1);
    if (x < 1 || y < 1 || z < 1 || x > voxels.ub0 || y > voxels.ub1 || z > voxels.ub2) return false;
    return voxels.Solid(x, y, z);
}

// Called for cut edges only, where the two flags differ, so the first one decides alone.
Vector3 MeshGenerator::VertexInterp(const Vector3& p1, const Vector3& p2, bool valp1, bool) { return valp1 ? p2 : p1; }

// Cells start at samples 0 to 2 * size − 1, and their far corners reach sample 2 * size, the first
// voxel of the next chunk. The grid must therefore include that border, or the chunk's far side is
// closed as if its neighbour were empty.
void MeshGenerator::GenerateMarching(MeshBuffers& out, const MeshRequest& r) {
    out.Clear();
    const VoxelGrid& g = r.voxels;
    const TessarakPoint origin(r.xOffset, r.yOffset, r.zOffset);
    const Tables& tables = GetTables();
    const float half = r.voxelSize * 0.5f;
    for (int sz = 0; sz < 2 * r.zSize; ++sz)
        for (int sy = 0; sy < 2 * r.ySize; ++sy)
            for (int sx = 0; sx < 2 * r.xSize; ++sx) {
                bool solid[8];
                int index = 0;
                for (int c = 0; c < 8; ++c) {
                    solid[c] = IsVoxelAtMarching(g, sx + kCorner[c][0], sy + kCorner[c][1], sz + kCorner[c][2], origin);
                    if (solid[c]) index |= 1 << c;
                }
                if (index == 0 || index == 255) continue;
                // Only entries of cut edges are filled, and the triangle rows name no others.
                // Positions are chunk-local, in half voxels.
                Vector3 vert[12];
                const int cut = tables.edges[index];
                for (int e = 0; e < 12; ++e) {
                    if (!(cut & (1 << e))) continue;
                    int a = kEdge[e][0], b = kEdge[e][1];
                    Vector3 pa(float(sx + kCorner[a][0]), float(sy + kCorner[a][1]), float(sz + kCorner[a][2]));
                    Vector3 pb(float(sx + kCorner[b][0]), float(sy + kCorner[b][1]), float(sz + kCorner[b][2]));
                    vert[e] = VertexInterp(pa, pb, solid[a], solid[b]);
                }

                // Triangle colour: the first active voxel of the cell's corner neighbourhood.
                engine::Color32 colour(255, 0, 0, 255);
                const int k = sx >> 1, l = sy >> 1, m = sz >> 1;
                const int X = origin.X + k, Y = origin.Y + l, Z = origin.Z + m;
                // These flags drop probes past the frame's upper bounds, where Get would return
                // null and be taken for missing data.
                const bool nx = X < g.ub0, ny = Y < g.ub1, nz = Z < g.ub2;
                const int probes[8][4] = {{0, 0, 0, 1},           {1, 0, 0, nx},         {0, 1, 0, ny},
                                          {0, 0, 1, nz},          {1, 1, 0, nx && ny},   {1, 0, 1, nx && nz},
                                          {0, 1, 1, ny && nz},    {1, 1, 1, nx && ny && nz}};
                bool found = false, missing = false;
                // Tries the cell's own voxel first, then the neighbours on the high side. A null
                // result ends the search; the triangles are still added, in the default red, and
                // an error is recorded with chunk-local coordinates.
                for (const auto& q : probes) {
                    if (!q[3]) continue;
                    const Voxel* v = g.Get(X + q[0], Y + q[1], Z + q[2]);
                    if (!v) {
                        missing = true;
                        break;
                    }
                    if (v->Active()) {
                        colour = v->Color;
                        found = true;
                        break;
                    }
                }
                if (missing && !found)
                    out.errors.push_back("x: " + std::to_string(k) + " y: " + std::to_string(l) + " z: " +
                                         std::to_string(m) + " ub0: " + std::to_string(g.ub0) + " ub1: " +
                                         std::to_string(g.ub1) + " ub2: " + std::to_string(g.ub2));

                const int* row = tables.tris[index].data();
                for (int t = 0; row[t] >= 0; t += 3) {
                    // Vertices are not shared between triangles; each adds three, with a uv and a
                    // colour apiece so the lists stay parallel. Pushing b + 2, b + 1, b reverses
                    // the table's order and so restores the direction of the loop; changing either
                    // order alone flips the faces.
                    const int b = static_cast<int>(out.vertices.size());
                    for (int e = 0; e < 3; ++e) {
                        out.vertices.push_back(vert[row[t + e]] * half);
                        out.uvs.emplace_back(0.0f, 0.0f);
                        out.colors.push_back(colour);
                    }
                    out.indexes.push_back(b + 2);
                    out.indexes.push_back(b + 1);
                    out.indexes.push_back(b);
                }
            }
}

}  // namespace game
