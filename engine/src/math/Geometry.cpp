/*
 * Implements containment, overlap, distance and ray tests for axis-aligned boxes, and ray tests
 * for planes. Box tests work from the min and max corners, and a plane is the set of points p
 * where Dot(normal, p) + distance is 0.
 */
#include <cmath>
#include <utility>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"

namespace engine {

// ---- Bounds

bool Bounds::Contains(const Vector3& p) const {
    // Points exactly on a face count as inside.
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

void Bounds::Encapsulate(const Vector3& p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }

void Bounds::Encapsulate(const Bounds& b) {
    // Two opposite corners are enough, because the box is aligned with the axes.
    Encapsulate(b.center - b.extents);
    Encapsulate(b.center + b.extents);
}

bool Bounds::Intersects(const Bounds& b) const {
    Vector3 amn = min(), amx = max(), bmn = b.min(), bmx = b.max();
    return amn.x <= bmx.x && amx.x >= bmn.x && amn.y <= bmx.y && amx.y >= bmn.y && amn.z <= bmx.z &&
           amx.z >= bmn.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    Vector3 mn = min(), mx = max();
    return {Mathf::Clamp(p.x, mn.x, mx.x), Mathf::Clamp(p.y, mn.y, mx.y), Mathf::Clamp(p.z, mn.z, mx.z)};
}

// Zero for a point inside, since ClosestPoint then returns the point itself.
float Bounds::SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

// Narrows the range [tmin, tmax] in which the ray is inside the box on all axes handled so far.
// For a box from -1 to 1, an origin of (-3, 0, 0) and direction (1, 0, 0), x gives 2 to 4, so
// distance is 2. As tmin starts at 0, an origin inside gives 0 and a box behind the ray is a miss.
bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    Vector3 mn = min(), mx = max();
    float tmin = 0.0f, tmax = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        float o = ray.origin[i], d = ray.direction[i];
        // A ray parallel to these two faces never crosses them, so it must already lie between
        // them.
        if (std::fabs(d) < 1e-12f) {
            if (o < mn[i] || o > mx[i]) return false;
            continue;
        }
        float t1 = (mn[i] - o) / d, t2 = (mx[i] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tmin = Mathf::Max(tmin, t1);
        tmax = Mathf::Min(tmax, t2);
        if (tmin > tmax) return false;
    }
    distance = tmin;
    return true;
}

// ---- Plane

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

// A plane with normal (0, 1, 0) and distance 0, hit from (0, 5, 0) along (0, -1, 0), gives -5 / -1
// = 5. When the plane is behind the origin the result is false but enter holds the negative
// distance; a parallel ray sets it to 0.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction, normal);
    float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(vdot, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
}

}  // namespace engine
