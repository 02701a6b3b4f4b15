/*
 * Gathers the geometry that a navigation build consumes. Triangles and boxes are appended to
 * shared vertex and index lists, with indices shifted by the vertices already present, so
 * contributions do not disturb one another. Carve boxes are kept apart as upright prisms: an XZ
 * outline plus a height range. Registration of triangle sources is passed on to the installed
 * navigation system.
 */
#include "engine/nav/NavMeshGeometry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

namespace {

// Bits 0, 1 and 2 of i choose the x, y and z side, so corner 5 (binary 101) is +x, -y, +z. The
// face table in AddBox relies on this numbering.
void BoxCorners(const Matrix4x4& m, const Vector3& center, const Vector3& size, Vector3 (&out)[8]) {
    Vector3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        Vector3 local(center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                      center.z + ((i & 4) ? h.z : -h.z));
        out[i] = m.MultiplyPoint3x4(local);
    }
}

// Gives twice the signed area of the triangle on XZ. HullXZ pops points at zero or below, which
// also removes collinear and duplicate ones.
float Cross2(const Vector3& o, const Vector3& a, const Vector3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

/// Convex hull on the XZ plane (monotone chain).
std::vector<Vector3> HullXZ(std::vector<Vector3> pts) {
    // Both passes rely on this order. The list must not be empty, since the return pass starts
    // from size() - 1.
    std::sort(pts.begin(), pts.end(),
              [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<Vector3> hull(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The return pass adds the other side of the hull; t stops it from popping points of the first
    // pass.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross2(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The return pass ends on the starting point again, so that duplicate is cut off.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

}  // namespace

// Everything is checked before the first append, so a refused call leaves the input unchanged.
bool NavMeshBuildInput::AddTriangles(const std::vector<Vector3>& v, const std::vector<int>& t) {
    if (t.size() % 3 != 0) return false;
    for (int i : t)
        if (i < 0 || i >= static_cast<int>(v.size())) return false;
    int base = static_cast<int>(verts.size());
    verts.insert(verts.end(), v.begin(), v.end());
    for (int i : t) tris.push_back(base + i);
    return true;
}

void NavMeshBuildInput::AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size) {
    Vector3 c[8];
    BoxCorners(localToWorld, center, size, c);
    // Corners run around each face, so 0-1-2 and 0-2-3 split it in two. Rows match the order of
    // normals.
    static const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                    {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    static const Vector3 normals[6] = {Vector3::left(), Vector3::right(), Vector3::down(),
                                       Vector3::up(),   Vector3::back(),  Vector3::forward()};
    int base = static_cast<int>(verts.size());
    verts.insert(verts.end(), std::begin(c), std::end(c));
    for (int f = 0; f < 6; ++f) {
        const int* q = faces[f];
        // The mapped local axis gives the outward side even for mirrored or flattened boxes.
        Vector3 out = localToWorld.MultiplyVector(normals[f]);
        Vector3 n = Vector3::Cross(c[q[1]] - c[q[0]], c[q[2]] - c[q[0]]);
        // Winding decides whether a top face counts as walkable, so both triangles of a face swap
        // their last two corners together.
        bool flip = Vector3::Dot(n, out) < 0;
        int a = q[0], b = flip ? q[2] : q[1], d = flip ? q[1] : q[2];
        tris.insert(tris.end(), {base + a, base + b, base + d});
        b = flip ? q[3] : q[2];
        d = flip ? q[2] : q[3];
        tris.insert(tris.end(), {base + a, base + b, base + d});
    }
}

// A tilted box carves the full upright prism around its footprint, which is larger than the box
// itself.
void NavMeshBuildInput::AddCarveBox(const Matrix4x4& localToWorld, const Vector3& center,
                                    const Vector3& size) {
    Vector3 c[8];
    BoxCorners(localToWorld, center, size, c);
    NavMeshCarveVolume v;
    v.minY = Mathf::Infinity;
    v.maxY = Mathf::NegativeInfinity;
    for (const Vector3& p : c) {
        v.minY = std::min(v.minY, p.y);
        v.maxY = std::max(v.maxY, p.y);
    }
    v.outline = HullXZ(std::vector<Vector3>(std::begin(c), std::end(c)));
    // A box seen edge-on has fewer than three hull points and encloses nothing to carve.
    if (v.outline.size() >= 3) carves.push_back(std::move(v));
}

int NavMeshGeometry::AddSource(Scene& scene, NavMeshTriangleSource source) {
    NavMeshSystem* system = NavMeshSystem::Find();
    if (!system) {
        Log::Error("NavMeshGeometry::AddSource: the navigation system is not installed (InstallNavigation)");
        return 0;
    }
    return system->AddSource(scene, std::move(source));
}

void NavMeshGeometry::RemoveSource(Scene& scene, int id) {
    if (NavMeshSystem* system = NavMeshSystem::Find()) system->RemoveSource(scene, id);
}

}  // namespace engine
