/*
 * Builds, combines, inverts and applies 4x4 transforms for column vectors: translation sits in
 * column 3, and a * b applies b first. Most code addresses cells by row and column through Get and
 * Set, while inversion and comparison walk the raw array m. MultiplyPoint handles projections, and
 * the cheaper MultiplyPoint3x4 and MultiplyVector leave row 3 out.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Vector4 Matrix4x4::GetColumn(int col) const { return {Get(0, col), Get(1, col), Get(2, col), Get(3, col)}; }
Vector4 Matrix4x4::GetRow(int row) const { return {Get(row, 0), Get(row, 1), Get(row, 2), Get(row, 3)}; }
void Matrix4x4::SetColumn(int col, const Vector4& v) {
    for (int r = 0; r < 4; ++r) Set(r, col, v[r]);
}
void Matrix4x4::SetRow(int row, const Vector4& v) {
    for (int c = 0; c < 4; ++c) Set(row, c, v[c]);
}

// Expects a unit quaternion and does not normalise it; other lengths would add scaling or skew.
// For 90 degrees about z, q is about (0, 0, 0.707, 0.707), so zz and wz are both 1. Cell (0, 0)
// becomes 0 and (1, 0) becomes 1, which turns the x axis into the y axis.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    // The remaining cells of row 3 and column 3 are not written, so this relies on a new matrix
    // being all zeros.
    Matrix4x4 r;
    r.Set(0, 0, 1.0f - (yy + zz));
    r.Set(0, 1, xy - wz);
    r.Set(0, 2, xz + wy);
    r.Set(1, 0, xy + wz);
    r.Set(1, 1, 1.0f - (xx + zz));
    r.Set(1, 2, yz - wx);
    r.Set(2, 0, xz - wy);
    r.Set(2, 1, yz + wx);
    r.Set(2, 2, 1.0f - (xx + yy));
    r.Set(3, 3, 1.0f);
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 r = identity();
    r.Set(0, 3, v.x);
    r.Set(1, 3, v.y);
    r.Set(2, 3, v.z);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 r;
    r.Set(0, 0, v.x);
    r.Set(1, 1, v.y);
    r.Set(2, 2, v.z);
    r.Set(3, 3, 1.0f);
    return r;
}

// Gives the same transform as Translate * Rotate * Scale without two full products: a point is
// scaled, then rotated, then moved. With pos (5, 0, 0), no rotation and scale 2, the point (1, 0,
// 0) lands at (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    Matrix4x4 r = Rotate(rot);
    for (int row = 0; row < 3; ++row) {
        // Scaling whole columns applies the scale before the rotation; scaling rows would apply it
        // afterwards.
        r.Set(row, 0, r.Get(row, 0) * scale.x);
        r.Set(row, 1, r.Get(row, 1) * scale.y);
        r.Set(row, 2, r.Get(row, 2) * scale.z);
    }
    r.Set(0, 3, pos.x);
    r.Set(1, 3, pos.y);
    r.Set(2, 3, pos.z);
    return r;
}

// The view looks along negative z, and fovDeg is the vertical angle. Depth maps to -1 at zNear and
// 1 at zFar once divided by w. With planes 1 and 3 the depth cells are -2 and -3: z = -1 gives -1
// over w = 1, and z = -3 gives 3 over w = 3.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    float cot = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    float deltaZ = zNear - zFar;
    Matrix4x4 r;
    // A zero aspect, or equal planes below, puts 0 in the cell instead of dividing by zero.
    r.Set(0, 0, aspect != 0.0f ? cot / aspect : 0.0f);
    r.Set(1, 1, cot);
    r.Set(2, 2, deltaZ != 0.0f ? (zFar + zNear) / deltaZ : 0.0f);
    r.Set(2, 3, deltaZ != 0.0f ? 2.0f * zNear * zFar / deltaZ : 0.0f);
    // Copies -z into w, which makes distant points shrink in the divide.
    r.Set(3, 2, -1.0f);
    return r;
}

// Maps the box onto -1 to 1 on each axis. With left 0 and right 10, the x scale is 0.2 and the
// offset -1, so 0 goes to -1 and 10 to 1. The two limits of a pair must differ, as their
// difference is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity();
    float dx = right - left, dy = top - bottom, dz = zFar - zNear;
    r.Set(0, 0, 2.0f / dx);
    r.Set(1, 1, 2.0f / dy);
    // Negative because the view looks along negative z, as in Perspective.
    r.Set(2, 2, -2.0f / dz);
    r.Set(0, 3, -(right + left) / dx);
    r.Set(1, 3, -(top + bottom) / dy);
    r.Set(2, 3, -(zFar + zNear) / dz);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r.Set(row, col, Get(col, row));
    return r;
}

namespace {
// Cofactor expansion on column-major data (works on any layout consistently: inv(M^T) = inv(M)^T).
bool Invert(const float* m, float* inv, float& det) {
    // These are signed 3x3 cofactors, already transposed but not yet divided by the determinant.
    // inv must not overlap m, because m is still read after the first entries are written.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Reuses four of the cofactors above, so the determinant needs no separate expansion.
    det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // NaN compares unequal to 0, so isfinite is what rejects it, along with an overflowed
    // determinant.
    return det != 0.0f && std::isfinite(det);
}
}  // namespace

float Matrix4x4::determinant() const {
    float inv[16], det;
    // The result can be ignored because det is written in either case; a singular matrix simply
    // reports 0.
    Invert(m, inv, det);
    return det;
}

// A matrix that cannot be inverted gives the zero matrix, so callers can test for that. For a
// uniform scale of 2, det is 8 and the first cofactor 4, which gives 0.5.
Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 r;
    float inv[16], det;
    if (!Invert(m, inv, det)) return zero();
    float id = 1.0f / det;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * id;
    return r;
}

// An exact comparison: a product that differs from identity by rounding alone is not identity.
bool Matrix4x4::isIdentity() const { return *this == identity(); }

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector4 v = *this * Vector4(p, 1.0f);
    // Dividing by w completes a perspective projection; a w of 0 yields the zero vector instead of
    // infinities.
    float w = v.w != 0.0f ? 1.0f / v.w : 0.0f;
    return {v.x * w, v.y * w, v.z * w};
}

// Matches MultiplyPoint only when row 3 is (0, 0, 0, 1), so it suits TRS matrices but not
// Perspective.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {Get(0, 0) * p.x + Get(0, 1) * p.y + Get(0, 2) * p.z + Get(0, 3),
            Get(1, 0) * p.x + Get(1, 1) * p.y + Get(1, 2) * p.z + Get(1, 3),
            Get(2, 0) * p.x + Get(2, 1) * p.y + Get(2, 2) * p.z + Get(2, 3)};
}

// Leaves out column 3, so directions are rotated and scaled but never moved.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {Get(0, 0) * v.x + Get(0, 1) * v.y + Get(0, 2) * v.z,
            Get(1, 0) * v.x + Get(1, 1) * v.y + Get(1, 2) * v.z,
            Get(2, 0) * v.x + Get(2, 1) * v.y + Get(2, 2) * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // The product is built in a separate matrix, so a and b may be the same object.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a.Get(row, k) * b.Get(k, col);
            r.Set(row, col, s);
        }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    Vector4 r;
    for (int row = 0; row < 4; ++row)
        r[row] = a.Get(row, 0) * v.x + a.Get(row, 1) * v.y + a.Get(row, 2) * v.z + a.Get(row, 3) * v.w;
    return r;
}

// Compares cells exactly, so a matrix containing NaN is not even equal to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

}  // namespace engine
