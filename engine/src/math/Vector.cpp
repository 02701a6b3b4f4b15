/*
 * Implements the vector operations on two, three and four components that need square roots,
 * angles or case handling. The three types repeat the same patterns, and the 2D SmoothDamp runs
 * through the 3D one. Vectors too short to have a direction get a fallback result instead of a
 * division by zero. Angles are in degrees, except for the turn limit of Vector3::RotateTowards,
 * which is in radians.
 */
#include "engine/core/Format.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

namespace {
// Smallest product of two lengths for which Angle still trusts the direction of its inputs.
constexpr float kEpsilonNormalSqrt = 1e-15f;
}

// ---- Vector2

Vector2 Vector2::normalized() const {
    float mag = magnitude();
    // A vector this short has no dependable direction, so callers get zero and can test for it.
    return mag > kEpsilon ? *this / mag : zero();
}

std::string Vector2::ToString(int decimals) const {
    return "(" + Fmt::Fixed(x, decimals) + ", " + Fmt::Fixed(y, decimals) + ")";
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 to = target - current;
    float sqd = to.sqrMagnitude();
    // Comparing squares avoids a root when the target is within reach, and the zero test protects
    // the division below. A negative delta skips the early return and moves away from the target.
    // From (0, 0) to (3, 4) with delta 2 the result is (1.2, 1.6).
    if (sqd == 0.0f || (maxDistanceDelta >= 0.0f && sqd <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to / std::sqrt(sqd) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    float sqm = v.sqrMagnitude();
    // A zero vector does not pass this test, so the root is not zero when it divides.
    if (sqm > maxLength * maxLength) return v / std::sqrt(sqm) * maxLength;
    return v;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can carry the cosine just past ±1, where acos would return NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

// The sign comes from the 2D cross product, so a turn from +X to +Y is +90.
float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

// The normal must have unit length. Direction (1, -1) on normal (0, 1) has a dot product of -1 and
// leaves as (1, 1).
Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
    return -2.0f * Dot(normal, direction) * normal + direction;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // velocity is both input and output, so it is widened into a local and copied back after the
    // call.
    Vector3 v(velocity);
    Vector3 r = Vector3::SmoothDamp(Vector3(current), Vector3(target), v, smoothTime, maxSpeed, deltaTime);
    velocity = Vector2(v);
    return Vector2(r);
}

// ---- Vector3

Vector3 Vector3::normalized() const {
    float mag = magnitude();
    return mag > kEpsilon ? *this / mag : zero();
}

std::string Vector3::ToString(int decimals) const {
    return "(" + Fmt::Fixed(x, decimals) + ", " + Fmt::Fixed(y, decimals) + ", " + Fmt::Fixed(z, decimals) +
           ")";
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 to = target - current;
    float sqd = to.sqrMagnitude();
    if (sqd == 0.0f || (maxDistanceDelta >= 0.0f && sqd <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to / std::sqrt(sqd) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sqm = v.sqrMagnitude();
    if (sqm > maxLength * maxLength) return v / std::sqrt(sqm) * maxLength;
    return v;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < kEpsilonNormalSqrt) return 0.0f;
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Angle gives the size, and the axis decides just the sign, by the side on which the cross
    // product falls. The result is not measured in the plane of the axis.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqm = Dot(onNormal, onNormal);
    if (sqm < 1e-30f) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0)
    // scales by 6 / 4 and gives (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqm);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    float sqm = Dot(planeNormal, planeNormal);
    // Without a usable normal there is no component to remove, so v comes back whole, where
    // Project would return zero.
    if (sqm < 1e-30f) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqm);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return -2.0f * Dot(normal, direction) * normal + direction;
}

// Moves current towards target like a critically damped spring. velocity carries the motion
// between calls, so the caller must keep it and pass the same variable each time.
Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Written as a negation so that NaN is caught as well as zero and negative steps; velocity
    // stays untouched.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of e^-x. For positive x it stays between 0 and 1, so even a long
    // time step decays instead of blowing up.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sqm = change.sqrMagnitude();
    // Limits the speed by pretending the target is no farther than maxSpeed * smoothTime away.
    // clampedTarget is that nearer point, and originalTo keeps the real one for the overshoot
    // test.
    if (sqm > maxChange * maxChange) change = change / std::sqrt(sqm) * maxChange;
    Vector3 clampedTarget = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector3 output = clampedTarget + (change + temp) * exp;
    // Never overshoot.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        // A positive dot product means the output lies beyond the target as seen from current.
        // Clearing velocity stops the next call from carrying on past it.
        output = originalTo;
        velocity = zero();
    }
    return output;
}

// Direction and length are interpolated separately. Halfway from (2, 0, 0) to (0, 4, 0) the length
// is 3 and the direction 45 degrees, about (2.12, 2.12, 0). t outside 0 to 1 extrapolates both.
Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float ma = a.magnitude(), mb = b.magnitude();
    if (ma < kEpsilon || mb < kEpsilon) return LerpUnclamped(a, b, t);
    Vector3 ua = a / ma, ub = b / mb;
    float length = ma + (mb - ma) * t;
    float dot = Mathf::Clamp(Dot(ua, ub), -1.0f, 1.0f);
    float theta = std::acos(dot);
    Vector3 dir;
    // Nearly parallel directions leave too little perpendicular part to normalise, so they are
    // blended linearly.
    if (theta < 1e-4f) {
        dir = LerpUnclamped(ua, ub, t).normalized();
        if (dir == zero()) dir = ua;
    } else {
        // Rotate ua within the plane it spans with ub; for opposite vectors pick any perpendicular.
        Vector3 perp = ub - ua * dot;
        if (perp.sqrMagnitude() < 1e-12f) {
            perp = Cross(ua, right());
            // Crossing with right yields nothing when ua lies along it, so up takes over.
            if (perp.sqrMagnitude() < 1e-6f) perp = Cross(ua, up());
        }
        perp.Normalize();
        float angle = theta * t;
        dir = ua * std::cos(angle) + perp * std::sin(angle);
    }
    return dir * length;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float mc = current.magnitude(), mt = target.magnitude();
    // Without two directions there is no angle to limit, so this becomes a plain move.
    if (mc < kEpsilon || mt < kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
    float angle = Angle(current, target) * Mathf::Deg2Rad;
    float length = Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
    // Once the turn fits within the limit, the exact target direction is used. The second test
    // also keeps the division below away from zero.
    if (angle <= maxRadiansDelta || angle < 1e-6f) return target / mt * length;
    // With 1.5 radians to go and a limit of 0.3, t is 0.2.
    Vector3 dir = SlerpUnclamped(current / mc, target / mt, maxRadiansDelta / angle).normalized();
    return dir * length;
}

// ---- Vector4

Vector4 Vector4::normalized() const {
    float mag = magnitude();
    return mag > Vector3::kEpsilon ? *this / mag : zero();
}

std::string Vector4::ToString(int decimals) const {
    return "(" + Fmt::Fixed(x, decimals) + ", " + Fmt::Fixed(y, decimals) + ", " + Fmt::Fixed(z, decimals) +
           ", " + Fmt::Fixed(w, decimals) + ")";
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    Vector4 to = target - current;
    float sqd = to.sqrMagnitude();
    if (sqd == 0.0f || (maxDistanceDelta >= 0.0f && sqd <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to / std::sqrt(sqd) * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    float sqm = Dot(b, b);
    // Same guard as Vector3::Project: a vanishing b gives zero.
    if (sqm < 1e-30f) return zero();
    return b * (Dot(a, b) / sqm);
}

}  // namespace engine
