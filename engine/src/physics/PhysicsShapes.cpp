/*
 * Turns a collider's dimensions and a scale into a Bullet collision shape held by its
 * ColliderNative. BuildShape drops the previous shape, makes boxes, spheres and capsules inline,
 * and hands meshes and terrain to helpers. Triangle meshes and height fields read arrays kept in
 * the record, so those arrays must live as long as the shape. Rejected mesh or terrain data leaves
 * shape null and hasGeometry false.
 */
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "physics/BulletMath.h"
#include "physics/PhysicsAccess.h"
#include "physics/PhysicsWorld.h"

namespace engine {

namespace {

constexpr btScalar kMinExtent = 1e-4f;
constexpr btScalar kHullMargin = 0.005f;

btScalar MaxOf(btScalar a, btScalar b) { return a > b ? a : b; }

void BuildMesh(ColliderNative& c, const MeshCollider& mc, const btVector3& scale) {
    const std::vector<Vector3>& vertices = mc.vertices();
    const std::vector<uint32_t>& triangles = mc.triangles();
    size_t vertexCount = vertices.size();
    c.meshIndices.clear();
    c.meshVertices.clear();
    size_t dropped = 0;
    // Rounds down to whole triangles: 8 indices give 6 here, and the other 2 are reported as
    // stray.
    size_t whole = triangles.size() / 3 * 3;
    for (size_t i = 0; i < whole; i += 3) {
        uint32_t a = triangles[i], b = triangles[i + 1], d = triangles[i + 2];
        // Bullet does not check indices, so a bad one would make it read outside the vertex array.
        if (a >= vertexCount || b >= vertexCount || d >= vertexCount) {
            ++dropped;
            continue;
        }
        c.meshIndices.push_back(static_cast<int>(a));
        c.meshIndices.push_back(static_cast<int>(b));
        c.meshIndices.push_back(static_cast<int>(d));
    }
    if (dropped || whole != triangles.size())
        Log::Error("MeshCollider on '" + mc.GetName() + "': " + std::to_string(dropped) +
                       " triangle(s) with an index out of range and " +
                       std::to_string(triangles.size() - whole) + " stray index(es) left out",
                   &mc);
    if (c.meshIndices.empty()) return;

    // The hull takes in every vertex, even those no kept triangle uses. Passing false puts off the
    // bounds update, which recalcLocalAabb then does once.
    if (c.usesHull) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vector3& v : vertices) hull->addPoint(ToBt(v) * scale, false);
        hull->recalcLocalAabb();
        hull->setMargin(kHullMargin);
        hull->initializePolyhedralFeatures();
        c.shape = std::move(hull);
        c.hasGeometry = true;
        return;
    }
    c.meshVertices.reserve(vertexCount * 3);
    for (const Vector3& v : vertices) {
        c.meshVertices.push_back(v.x);
        c.meshVertices.push_back(v.y);
        c.meshVertices.push_back(v.z);
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(c.meshIndices.size() / 3);
    // Bullet stores these pointers without copying, so meshIndices and meshVertices must not be
    // resized while the shape exists.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(c.meshIndices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(vertexCount);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(c.meshVertices.data());
    part.m_vertexStride = 3 * sizeof(btScalar);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    c.meshInterface = std::make_unique<btTriangleIndexVertexArray>();
    c.meshInterface->addIndexedMesh(part, PHY_INTEGER);
    auto bvh = std::make_unique<btBvhTriangleMeshShape>(c.meshInterface.get(), true);
    // At unit scale the tree shape serves directly. Otherwise a wrapper applies the scale, and
    // innerShape must own the tree because the wrapper holds just a raw pointer to it.
    if ((scale - btVector3(1, 1, 1)).fuzzyZero()) {
        c.shape = std::move(bvh);
    } else {
        c.shape = std::make_unique<btScaledBvhTriangleMeshShape>(bvh.get(), scale);
        c.innerShape = std::move(bvh);
    }
    c.concave = true;
    c.hasGeometry = true;
}

void BuildTerrain(ColliderNative& c, const TerrainCollider& tc, const btVector3& scale) {
    int res = tc.resolution();
    const std::vector<float>& heights = tc.heights();
    Vector3 size = tc.size();
    if (res < 2 || size.x <= 0 || size.z <= 0 || size.y < 0) {
        Log::Error("TerrainCollider on '" + tc.GetName() + "' needs a resolution of at least 2 and a positive size",
                   &tc);
        return;
    }
    size_t count = static_cast<size_t>(res) * static_cast<size_t>(res);
    if (heights.size() != count && !heights.empty())
        Log::Error("TerrainCollider on '" + tc.GetName() + "' has " + std::to_string(heights.size()) +
                       " heights for a resolution of " + std::to_string(res) + "; missing samples read 0",
                   &tc);
    // The zero fill covers a short or empty array. Samples are fractions of size.y: with a size.y
    // of 20, 0.5 is stored as 10 and 1.7 is clamped to 20.
    c.terrainHeights.assign(count, 0.0f);
    for (size_t i = 0; i < count && i < heights.size(); ++i)
        c.terrainHeights[i] = std::clamp(heights[i], 0.0f, 1.0f) * size.y;
    // Bullet puts the origin at the middle of the grid and height range, not at a corner, so the
    // object's pose has to allow for that.
    auto field = std::make_unique<btHeightfieldTerrainShape>(res, res, c.terrainHeights.data(), 0.0f,
                                                              std::max(size.y, kMinExtent), 1, false);
    // Bullet spaces samples one unit apart, so x and z stretch to the cell size: 100 units over
    // 101 samples is 1 per cell. Heights already include size.y, so y takes the scale alone.
    field->setLocalScaling(btVector3(size.x / static_cast<float>(res - 1) * scale.x(), scale.y(),
                                     size.z / static_cast<float>(res - 1) * scale.z()));
    // Front faces up, so rays from above see the surface and rays from below pass.
    field->setFlipTriangleWinding(true);
    c.shape = std::move(field);
    c.concave = true;
    c.hasGeometry = true;
}

}  // namespace

// Expects scale parts without a sign, since only the component's own sizes are made absolute here.
// Collision objects hold raw shape pointers, so none may still be using the old shape.
void PhysicsWorld::BuildShape(ColliderNative& c, const btVector3& scale) {
    // Users go before what they use: the wrapper, then the inner tree, then the mesh interface.
    c.shape.reset();
    c.innerShape.reset();
    c.meshInterface.reset();
    c.builtScale = scale;
    c.concave = false;
    c.hasGeometry = false;
    Collider& col = *c.collider;
    switch (col.shapeType()) {
        case ColliderShape::Box: {
            Vector3 size = static_cast<const BoxCollider&>(col).size();
            btVector3 half = AbsVec(ToBt(size)) * 0.5f * scale;
            half.setMax(btVector3(kMinExtent, kMinExtent, kMinExtent));
            c.halfExtents = half;
            c.shape = std::make_unique<btBoxShape>(half);
            c.hasGeometry = true;
            break;
        }
        case ColliderShape::Sphere: {
            float r = std::fabs(static_cast<const SphereCollider&>(col).radius());
            // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 3)
            // becomes 1.5.
            c.radius = MaxOf(r * MaxOf(scale.x(), MaxOf(scale.y(), scale.z())), kMinExtent);
            c.shape = std::make_unique<btSphereShape>(c.radius);
            c.hasGeometry = true;
            break;
        }
        case ColliderShape::Capsule: {
            auto& cc = static_cast<const CapsuleCollider&>(col);
            if (cc.direction() < 0 || cc.direction() > 2)
                Log::Error("CapsuleCollider.direction of '" + cc.GetName() + "' must be 0, 1 or 2; using the nearest", &cc);
            int axis = std::clamp(cc.direction(), 0, 2);
            btScalar along = scale[axis];
            btScalar across = MaxOf(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            c.axis = axis;
            c.radius = MaxOf(std::fabs(cc.radius()) * across, kMinExtent);
            // Bullet wants the length between the cap centres. Height 2 with radius 0.5 leaves a
            // half length of 0.5; a height below the diameter gives 0, which is a sphere.
            c.halfHeight = MaxOf(0.0f, std::fabs(cc.height()) * along * 0.5f - c.radius);
            if (axis == 0) c.shape = std::make_unique<btCapsuleShapeX>(c.radius, 2 * c.halfHeight);
            else if (axis == 2) c.shape = std::make_unique<btCapsuleShapeZ>(c.radius, 2 * c.halfHeight);
            else c.shape = std::make_unique<btCapsuleShape>(c.radius, 2 * c.halfHeight);
            c.hasGeometry = true;
            break;
        }
        case ColliderShape::Controller: {
            auto& cc = static_cast<const CharacterController&>(col);
            c.axis = 1;
            c.radius = MaxOf(std::fabs(cc.radius()) * MaxOf(scale.x(), scale.z()), kMinExtent);
            c.halfHeight = MaxOf(0.0f, std::fabs(cc.height()) * scale.y() * 0.5f - c.radius);
            c.shape = std::make_unique<btCapsuleShape>(c.radius, 2 * c.halfHeight);
            c.hasGeometry = true;
            break;
        }
        case ColliderShape::Mesh: BuildMesh(c, static_cast<const MeshCollider&>(col), scale); break;
        case ColliderShape::Terrain: BuildTerrain(c, static_cast<const TerrainCollider&>(col), scale); break;
    }
}

}  // namespace engine
