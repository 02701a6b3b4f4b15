#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

constexpr int kSegments = 24;  // around the Y axis
constexpr int kRings = 16;     // pole to pole on a sphere
constexpr float kRadius = 0.5f;

struct Builder {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> indices;

    int Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<int>(positions.size()) - 1;
    }
    /// One triangle, wound clockwise seen from the side its vertex normals face (the cross
    /// product of its edges points out). Triangles of no area are left out (sphere poles).
    void Triangle(int a, int b, int c) {
        Vector3 cross = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (cross.sqrMagnitude() < 1e-12f) return;
        Vector3 facing = normals[a] + normals[b] + normals[c];
        if (Vector3::Dot(cross, facing) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    /// a-b-c-d around a quad.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    /// Rows of `columns + 1` vertices, each row joined to the next.
    void Grid(int firstVertex, int rows, int columns) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                int i = firstVertex + r * (columns + 1) + c;
                Quad(i, i + columns + 1, i + columns + 2, i + 1);
            }
    }
};

Vector3 Around(float angle, float radius, float y) {
    return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

void Cube(Builder& b) {
    // Each face: its normal and two edge directions spanning it.
    const Vector3 faces[6][3] = {
        {Vector3::forward(), Vector3::left(), Vector3::up()},  {Vector3::back(), Vector3::right(), Vector3::up()},
        {Vector3::right(), Vector3::forward(), Vector3::up()}, {Vector3::left(), Vector3::back(), Vector3::up()},
        {Vector3::up(), Vector3::right(), Vector3::forward()}, {Vector3::down(), Vector3::right(), Vector3::back()},
    };
    for (auto& f : faces) {
        Vector3 n = f[0], u = f[1], v = f[2];
        Vector3 centre = n * 0.5f;
        int first = b.Vertex(centre - u * 0.5f - v * 0.5f, n, {0, 0});
        b.Vertex(centre + u * 0.5f - v * 0.5f, n, {1, 0});
        b.Vertex(centre + u * 0.5f + v * 0.5f, n, {1, 1});
        b.Vertex(centre - u * 0.5f + v * 0.5f, n, {0, 1});
        b.Quad(first, first + 1, first + 2, first + 3);
    }
}

// A sphere of radius 0.5 cut at its equator, the upper half lifted by `halfLength` and the lower
// half lowered by it, the cut closed by a straight side (a capsule; a sphere when 0).
void RoundBody(Builder& b, float halfLength) {
    int first = static_cast<int>(b.positions.size());
    const int half = kRings / 2;
    float height = 2 * (kRadius + halfLength);
    auto ring = [&](int r, float shift) {
        float polar = Mathf::PI * static_cast<float>(r) / kRings;
        for (int s = 0; s <= kSegments; ++s) {
            float angle = 2 * Mathf::PI * static_cast<float>(s) / kSegments;
            Vector3 n = Around(angle, std::sin(polar), std::cos(polar)).normalized();
            Vector3 p = n * kRadius + Vector3(0, shift, 0);
            b.Vertex(p, n, {static_cast<float>(s) / kSegments, (p.y + height / 2) / height});
        }
    };
    // The equator ring comes twice, once per half; for a sphere the band between has no area.
    for (int r = 0; r <= half; ++r) ring(r, halfLength);
    for (int r = half; r <= kRings; ++r) ring(r, -halfLength);
    b.Grid(first, kRings + 1, kSegments);
}

void Cylinder(Builder& b) {
    // The side, then a cap at each end with its own flat normals.
    int side = static_cast<int>(b.positions.size());
    for (float y : {1.0f, -1.0f})
        for (int s = 0; s <= kSegments; ++s) {
            float angle = 2 * Mathf::PI * static_cast<float>(s) / kSegments;
            b.Vertex(Around(angle, kRadius, y), Around(angle, 1.0f, 0), {static_cast<float>(s) / kSegments, (y + 1) / 2});
        }
    b.Grid(side, 1, kSegments);
    for (float y : {1.0f, -1.0f}) {
        Vector3 n(0, y, 0);
        int centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
        for (int s = 0; s < kSegments; ++s) {
            float angle = 2 * Mathf::PI * static_cast<float>(s) / kSegments;
            Vector3 p = Around(angle, kRadius, y);
            b.Vertex(p, n, {0.5f + p.x, 0.5f + p.z});
        }
        for (int s = 0; s < kSegments; ++s) b.Triangle(centre, centre + 1 + s, centre + 1 + (s + 1) % kSegments);
    }
}

void Plane(Builder& b) {
    // 10 x 10 quads of 1 m, uv 0..1 over the whole plane.
    constexpr int cells = 10;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            b.Vertex({static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f}, Vector3::up(),
                     {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
    b.Grid(0, cells, cells);
}

void Quad(Builder& b) {
    Vector3 n = Vector3::back();
    b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0});
    b.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
    b.Vertex({0.5f, 0.5f, 0}, n, {1, 1});
    b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    b.Quad(0, 1, 2, 3);
}

}  // namespace

Mesh* PrimitiveMeshes::Get(PrimitiveType type) { return AssetStore::Load<Mesh>(std::string(EnumToName(type))); }

Mesh* PrimitiveMeshes::Build(PrimitiveType type) {
    Builder b;
    switch (type) {
        case PrimitiveType::Sphere: RoundBody(b, 0.0f); break;
        case PrimitiveType::Capsule: RoundBody(b, 0.5f); break;
        case PrimitiveType::Cylinder: Cylinder(b); break;
        case PrimitiveType::Cube: Cube(b); break;
        case PrimitiveType::Plane: Plane(b); break;
        case PrimitiveType::Quad: Quad(b); break;
    }
    Mesh* m = Mesh::Create(std::string(EnumToName(type)));
    m->SetIndexFormat(IndexFormat::UInt32);
    m->SetVertices(b.positions);
    m->SetNormals(b.normals);
    m->SetUV(b.uvs);
    m->SetTriangles(b.indices);
    return m;
}

std::optional<PrimitiveType> PrimitiveMeshes::FromName(std::string_view name) {
    return EnumFromName<PrimitiveType>(name);
}

}  // namespace engine
