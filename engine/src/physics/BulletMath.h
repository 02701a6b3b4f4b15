#pragma once
#include <btBulletDynamicsCommon.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Both sides use the same algebra (a quaternion rotates a vector the same way in either), so
// values pass through unchanged; only the handedness of the pictures differs.
namespace engine {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btVector3 AbsVec(const btVector3& v) { return btVector3(btFabs(v.x()), btFabs(v.y()), btFabs(v.z())); }
inline btTransform MakeTransform(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

inline bool NearlyEqual(const btVector3& a, const btVector3& b, btScalar eps) {
    return btFabs(a.x() - b.x()) <= eps && btFabs(a.y() - b.y()) <= eps && btFabs(a.z() - b.z()) <= eps;
}
inline bool NearlyEqual(const btTransform& a, const btTransform& b) {
    if (!NearlyEqual(a.getOrigin(), b.getOrigin(), 1e-5f)) return false;
    return btFabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}
inline bool IsIdentity(const btTransform& t) { return NearlyEqual(t, btTransform::getIdentity()); }

}  // namespace engine
