#include "physics/ShapeQueries.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

namespace engine::shapes {

// Slab test of the ray against a world box: the stretch [t0, t1] inside it.
bool ClipToBox(const btVector3& from, const btVector3& dir, const btVector3& mn, const btVector3& mx, btScalar maxT,
               btScalar& t0, btScalar& t1) {
    t0 = 0;
    t1 = maxT;
    for (int i = 0; i < 3; ++i) {
        if (btFabs(dir[i]) < 1e-12f) {
            if (from[i] < mn[i] || from[i] > mx[i]) return false;
            continue;
        }
        btScalar inv = 1.0f / dir[i];
        btScalar a = (mn[i] - from[i]) * inv, b = (mx[i] - from[i]) * inv;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

namespace {

// A start this close to a surface counts as on it: the second ray through water starts exactly
// on the surface the first one hit and must not see it again.
constexpr btScalar kSurfaceEpsilon = 1e-4f;

bool RayBox(const btVector3& o, const btVector3& d, const btVector3& half, btScalar maxT, btScalar& t, btVector3& n) {
    if (btFabs(o.x()) <= half.x() + kSurfaceEpsilon && btFabs(o.y()) <= half.y() + kSurfaceEpsilon &&
        btFabs(o.z()) <= half.z() + kSurfaceEpsilon)
        return false;
    btScalar tEnter = -BT_LARGE_FLOAT, tExit = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (btFabs(d[i]) < 1e-12f) {
            if (btFabs(o[i]) > half[i]) return false;
            continue;
        }
        btScalar inv = 1.0f / d[i];
        btScalar t1 = (-half[i] - o[i]) * inv;
        btScalar t2 = (half[i] - o[i]) * inv;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            axis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    if (axis < 0 || tEnter < 0 || tEnter > maxT) return false;
    t = tEnter;
    n.setZero();
    n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    return true;
}

// Sphere at the origin; the origin of the ray is known to be outside.
bool RaySphereOutside(const btVector3& o, const btVector3& d, btScalar r, btScalar& t) {
    btScalar b = o.dot(d);
    btScalar c = o.length2() - r * r;
    btScalar disc = b * b - c;
    if (disc < 0) return false;
    btScalar hit = -b - btSqrt(disc);
    if (hit < 0) return false;
    t = hit;
    return true;
}

bool RaySphere(const btVector3& o, const btVector3& d, btScalar r, btScalar maxT, btScalar& t, btVector3& n) {
    if (o.length2() <= (r + kSurfaceEpsilon) * (r + kSurfaceEpsilon)) return false;
    if (!RaySphereOutside(o, d, r, t) || t > maxT) return false;
    n = (o + d * t) / r;
    return true;
}

btVector3 AxisVector(int axis) {
    btVector3 a(0, 0, 0);
    a[axis] = 1;
    return a;
}

btVector3 ClosestOnSegment(const btVector3& p, btScalar h, int axis) {
    btVector3 q(0, 0, 0);
    q[axis] = std::clamp(p[axis], -h, h);
    return q;
}

bool RayCapsule(const btVector3& o, const btVector3& d, btScalar r, btScalar h, int axis, btScalar maxT, btScalar& t,
                btVector3& n) {
    if ((o - ClosestOnSegment(o, h, axis)).length2() <= (r + kSurfaceEpsilon) * (r + kSurfaceEpsilon)) return false;
    btVector3 a = AxisVector(axis);
    btScalar best = BT_LARGE_FLOAT;
    btVector3 bestN(0, 1, 0);
    // The side, where the hit lies between the cap centres.
    btVector3 dp = d - a * d.dot(a);
    btVector3 op = o - a * o.dot(a);
    btScalar A = dp.length2();
    if (A > 1e-12f) {
        btScalar B = op.dot(dp);
        btScalar C = op.length2() - r * r;
        btScalar disc = B * B - A * C;
        if (disc >= 0) {
            btScalar hit = (-B - btSqrt(disc)) / A;
            btVector3 p = o + d * hit;
            if (hit >= 0 && btFabs(p[axis]) <= h) {
                best = hit;
                bestN = (p - a * p[axis]) / r;
            }
        }
    }
    // The caps: the nearest entry of a union, seen from outside it, is the nearest entry of a part.
    for (btScalar s : {-h, h}) {
        btVector3 centre = a * s;
        btScalar hit;
        if (RaySphereOutside(o - centre, d, r, hit) && hit < best) {
            best = hit;
            bestN = (o + d * hit - centre) / r;
        }
    }
    if (best > maxT) return false;
    t = best;
    n = bestN;
    return true;
}

bool InsideHull(const btConvexHullShape& hull, const btVector3& p) {
    const btConvexPolyhedron* poly = hull.getConvexPolyhedron();
    if (!poly || poly->m_faces.size() == 0) return false;
    for (int i = 0; i < poly->m_faces.size(); ++i) {
        const btScalar* plane = poly->m_faces[i].m_plane;
        if (plane[0] * p.x() + plane[1] * p.y() + plane[2] * p.z() + plane[3] > kSurfaceEpsilon) return false;
    }
    return true;
}

struct SingleRayResult : btCollisionWorld::RayResultCallback {
    btScalar fraction = 1;
    btVector3 normal{0, 1, 0};
    int triangle = -1;
    btScalar minFraction = 0;
    btTransform basis;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction < minFraction) return m_closestHitFraction;
        fraction = r.m_hitFraction;
        normal = normalInWorldSpace ? r.m_hitNormalLocal : basis.getBasis() * r.m_hitNormalLocal;
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        m_closestHitFraction = fraction;
        m_collisionObject = r.m_collisionObject;
        return fraction;
    }
};


bool RayBullet(const ColliderNative& c, const btTransform& pose, const btVector3& from, const btVector3& dir,
               btScalar maxDistance, bool backfaces, QueryHit& hit) {
    btVector3 mn, mx;
    c.shape->getAabb(pose, mn, mx);
    btScalar t0, t1;
    // Clipping keeps the fraction precise on long (unlimited) rays.
    if (!ClipToBox(from, dir, mn - btVector3(0.01f, 0.01f, 0.01f), mx + btVector3(0.01f, 0.01f, 0.01f), maxDistance,
                   t0, t1))
        return false;
    btScalar length = t1 - t0;
    if (length <= 0) return false;
    btVector3 a = from + dir * t0;
    btVector3 b = from + dir * t1;
    SingleRayResult result;
    result.m_flags = backfaces ? 0u : static_cast<unsigned>(btTriangleRaycastCallback::kF_FilterBackfaces);
    result.basis = pose;
    result.minFraction = t0 > 0 ? 0 : kSurfaceEpsilon / length;
    btTransform ta(btQuaternion::getIdentity(), a), tb(btQuaternion::getIdentity(), b);
    btCollisionWorld::rayTestSingle(ta, tb, const_cast<btCollisionObject*>(c.Owner()), c.shape.get(), pose, result);
    if (!result.hasHit()) return false;
    btScalar distance = t0 + result.fraction * length;
    if (distance < kSurfaceEpsilon || distance > maxDistance) return false;
    hit.distance = distance;
    hit.point = from + dir * distance;
    hit.normal = result.normal.safeNormalize();
    hit.triangle = result.triangle;
    return true;
}

}  // namespace

bool RayCollider(const ColliderNative& c, const btTransform& pose, const btVector3& from, const btVector3& dir,
                 btScalar maxDistance, bool backfaces, QueryHit& hit) {
    if (!c.hasGeometry || !c.shape) return false;
    btScalar t = 0;
    btVector3 n;
    const btMatrix3x3& basis = pose.getBasis();
    auto local = [&](btVector3& o, btVector3& d) {
        btVector3 rel = from - pose.getOrigin();
        o = rel * basis;  // transpose multiply: into the collider's frame
        d = dir * basis;
    };
    btVector3 o, d;
    switch (c.collider->shapeType()) {
        case ColliderShape::Box:
            local(o, d);
            if (!RayBox(o, d, c.halfExtents, maxDistance, t, n)) return false;
            break;
        case ColliderShape::Sphere:
            local(o, d);
            if (!RaySphere(o, d, c.radius, maxDistance, t, n)) return false;
            break;
        case ColliderShape::Capsule:
        case ColliderShape::Controller:
            local(o, d);
            if (!RayCapsule(o, d, c.radius, c.halfHeight, c.axis, maxDistance, t, n)) return false;
            break;
        case ColliderShape::Mesh:
            if (c.usesHull) {
                local(o, d);
                if (InsideHull(static_cast<const btConvexHullShape&>(*c.shape), o)) return false;
            }
            return RayBullet(c, pose, from, dir, maxDistance, backfaces, hit);
        case ColliderShape::Terrain: return RayBullet(c, pose, from, dir, maxDistance, backfaces, hit);
    }
    hit.distance = t;
    hit.point = from + dir * t;
    hit.normal = basis * n;
    hit.triangle = -1;
    return true;
}

bool ClosestPoint(const ColliderNative& c, const btTransform& pose, const btVector3& p, btVector3& out) {
    if (!c.hasGeometry || !c.shape) {
        out = p;
        return true;
    }
    btVector3 o = (p - pose.getOrigin()) * pose.getBasis();
    btVector3 q;
    switch (c.collider->shapeType()) {
        case ColliderShape::Box: {
            const btVector3& h = c.halfExtents;
            q = btVector3(std::clamp(o.x(), -h.x(), h.x()), std::clamp(o.y(), -h.y(), h.y()),
                          std::clamp(o.z(), -h.z(), h.z()));
            break;
        }
        case ColliderShape::Sphere:
            q = o.length2() <= c.radius * c.radius ? o : o.normalized() * c.radius;
            break;
        case ColliderShape::Capsule:
        case ColliderShape::Controller: {
            btVector3 s = ClosestOnSegment(o, c.halfHeight, c.axis);
            btVector3 away = o - s;
            q = away.length2() <= c.radius * c.radius ? o : s + away.normalized() * c.radius;
            break;
        }
        case ColliderShape::Mesh: {
            if (!c.usesHull) return false;
            btSphereShape point(0);
            btVoronoiSimplexSolver simplex;
            btGjkPairDetector gjk(&point, static_cast<const btConvexShape*>(c.shape.get()), &simplex, nullptr);
            btGjkPairDetector::ClosestPointInput input;
            input.m_transformA = btTransform(btQuaternion::getIdentity(), p);
            input.m_transformB = pose;
            btPointCollector result;
            gjk.getClosestPoints(input, result, nullptr);
            out = (result.m_hasResult && result.m_distance > 0) ? result.m_pointInWorld : p;
            return true;
        }
        case ColliderShape::Terrain: return false;
    }
    out = pose * q;
    return true;
}

}  // namespace engine::shapes
