/*
 * Builds rotations from angles, axes, basis vectors and directions, reads them back as angles, and
 * blends between them. Components are stored x, y, z, w with w the scalar part, and public angles
 * are in degrees. LookRotation goes through FromBasis, or FromToRotation when its two directions
 * are parallel, while Slerp and Lerp clamp t and hand over to their unclamped forms. Input too
 * short to carry a direction or rotation mostly yields identity instead of a division by zero.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/core/Format.h"

namespace engine {

namespace {

// Rotation whose columns are the given orthonormal basis vectors (right, up, forward).
Quaternion FromBasis(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    // Row/column naming: mRC = row R, column C.
    float m00 = xAxis.x, m01 = yAxis.x, m02 = zAxis.x;
    float m10 = xAxis.y, m11 = yAxis.y, m12 = zAxis.y;
    float m20 = xAxis.z, m21 = yAxis.z, m22 = zAxis.z;
    // For an orthonormal basis the trace equals 4w² - 1, so a positive trace means |w| is above
    // 0.5 and is a good divisor. The other branches divide by the largest of x, y and z instead. A
    // half turn about X has diagonal 1, -1, -1: the trace is -1, the second branch gets s = 4, and
    // the result is (1, 0, 0, 0).
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

float Wrap360(double deg) {
    // The cast comes before the wrap, so no rounding to float happens after Repeat has done its
    // work.
    float f = static_cast<float>(deg);
    return Mathf::Repeat(f, 360.0f);
}

}  // namespace

Quaternion Quaternion::normalized() const {
    float mag = std::sqrt(Dot(*this, *this));
    // isfinite also catches NaN, which passes the magnitude test, and components so large that
    // their squares overflow.
    if (mag < 1e-6f || !std::isfinite(mag)) return identity();
    return {x / mag, y / mag, z / mag, w / mag};
}

std::string Quaternion::ToString(int decimals) const {
    return "(" + Fmt::Fixed(x, decimals) + ", " + Fmt::Fixed(y, decimals) + ", " + Fmt::Fixed(z, decimals) +
           ", " + Fmt::Fixed(w, decimals) + ")";
}

// The axis may have any usable length. For 90 degrees about (0, 2, 0) the half angle is 45
// degrees, giving (0, 0.707, 0, 0.707).
Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    double half = static_cast<double>(angle) * 0.5 * (3.14159265358979323846 / 180.0);
    float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

// Angles are in degrees and the roll about Z is applied first, then X, then Y. eulerAngles undoes
// exactly this order, so the two must change together.
Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    constexpr double kHalfDeg = 0.5 * 3.14159265358979323846 / 180.0;
    double hx = ex * kHalfDeg, hy = ey * kHalfDeg, hz = ez * kHalfDeg;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz, expanded in double for accuracy.
    double qx = cy * sx * cz + sy * cx * sz;
    double qy = sy * cx * cz - cy * sx * sz;
    double qz = cy * cx * sz - sy * sx * cz;
    double qw = cy * cx * cz + sy * sx * sz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

Vector3 Quaternion::eulerAngles() const {
    // Normalising here in double lets a non-unit quaternion still give correct angles.
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n < 1e-12 || !std::isfinite(n)) return Vector3::zero();
    double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    // Rotation matrix elements needed (R = Ry * Rx * Rz).
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m20 = 2.0 * (qx * qz - qw * qy);
    constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
    // In this order m02 and m22 are sin(yaw) and cos(yaw) times cos(pitch), so their length is
    // |cos(pitch)|. Being non-negative, it keeps pitch within -90 to 90: Euler(100, 0, 0) reads
    // back as about (80, 180, 180), the same rotation.
    double cosPitch = std::sqrt(m02 * m02 + m22 * m22);
    double pitch = std::atan2(-m12, cosPitch);
    double yaw, roll;
    // Near a pitch of ±90 degrees the elements used for yaw and roll shrink to rounding noise, and
    // atan2 would turn that into arbitrary angles.
    if (cosPitch > 1e-6) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Gimbal lock: yaw and roll turn about the same axis; put it all in yaw.
        roll = 0.0;
        yaw = std::atan2(-m20, m00);
    }
    return {Wrap360(pitch * kRad2Deg), Wrap360(yaw * kRad2Deg), Wrap360(roll * kRad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    // Rounding can push w slightly past 1, where acos would return NaN.
    float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
    // w is the cosine of the half angle, so this is its sine, the length of the vector part. With
    // almost no rotation the axis is undefined, and a fixed one is returned instead of dividing by
    // nearly zero.
    float s = std::sqrt(Mathf::Max(0.0f, 1.0f - cw * cw));
    if (s < 1e-6f)
        axis = Vector3::right();
    else
        axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    // For opposite directions both the cross product and 1 + d vanish, so the general formula
    // below would normalise to identity instead of a half turn.
    if (d <= -1.0f + 1e-6f) {
        // Half turn about any axis perpendicular to a.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // The first cross product vanishes when a lies along the right axis; up is then certain to
        // be far from parallel.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // The cross product has length sin and 1 + d is 1 + cos, which is the half-angle quaternion up
    // to scale, without trigonometry. From (1, 0, 0) to (0, 1, 0) this is (0, 0, 1, 1), normalised
    // to 90 degrees about Z.
    Vector3 c = Vector3::Cross(a, b);
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(upwards, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Upwards parallel to forward (or zero): the shortest turn from +Z keeps a stable roll.
        return FromToRotation(Vector3::forward(), f);
    }
    r.Normalize();
    // Recomputing up from f and r makes the basis orthonormal even when upwards is merely roughly
    // perpendicular to forward. Both inputs are perpendicular unit vectors, so u needs no
    // normalising.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

// Dividing the conjugate by the squared length also inverts non-unit quaternions: (0, 0, 0, 2)
// gives w = 0.5.
Quaternion Quaternion::Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n < 1e-12f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b0, float t) {
    Quaternion b = b0;
    float d = Dot(a, b);
    // q and -q are the same rotation, so flipping one end makes the blend take the shorter arc.
    if (d < 0.0f) {
        d = -d;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa, wb;
    // Close to d = 1 the sine below approaches zero, so linear weights replace the division; over
    // so small an arc the difference is negligible.
    if (d > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(Mathf::Min(d, 1.0f));
        float st = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / st;
        wb = std::sin(t * theta) / st;
    }
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Same shorter-arc choice as in SlerpUnclamped, carried in the weight of b.
    float sgn = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float wa = 1.0f - t, wb = t * sgn;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = Mathf::Min(Mathf::Abs(Dot(a.normalized(), b.normalized())), 1.0f);
    // Differences under roughly 0.16 degrees report exactly 0, which RotateTowards relies on to
    // avoid dividing by a tiny angle.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    if (maxDegreesDelta >= angle) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit gives a negative t and
    // turns away from the target.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

}  // namespace engine
