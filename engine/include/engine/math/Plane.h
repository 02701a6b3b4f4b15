#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Points p with Dot(normal, p) + distance == 0; the normal side is positive.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.0f;

    constexpr Plane() = default;
    /// Normal (normalised here) through a point.
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    Plane(const Vector3& inNormal, float d);
    /// Through three points, clockwise seen from the normal side (left-handed): normal = Cross(b - a, c - a).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    Plane flipped() const { return {-normal, -distance, 0}; }
    void Flip() { *this = flipped(); }

    /// Signed: positive on the normal side.
    float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }
    /// True when the ray hits in front of its origin; enter is the distance along the ray (negative
    /// when the plane is behind, 0 when the ray is parallel).
    bool Raycast(const Ray& ray, float& enter) const;

private:
    constexpr Plane(const Vector3& n, float d, int /*raw*/) : normal(n), distance(d) {}
};

}  // namespace engine
