/*
 * Capsule shape along one of three local axes. Setters store a checked value before calling
 * ShapeChanged, and bounds derives a world box from the fields and the transform.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "physics/ColliderChecks.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& value) {
    if (!checks::Finite(*this, "CapsuleCollider.center", value)) return;
    centerValue = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    radiusValue = checks::Length(*this, "CapsuleCollider.radius", value, radiusValue);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    heightValue = checks::Length(*this, "CapsuleCollider.height", value, heightValue);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    if (value < 0 || value > 2) {
        Log::Error("CapsuleCollider.direction of '" + GetName() + "' must be 0 (X), 1 (Y) or 2 (Z)", this);
        return;
    }
    directionValue = value;
    ShapeChanged();
}

Bounds CapsuleCollider::bounds() const {
    const Transform* tf = transform();
    Vector3 s = tf ? tf->lossyScale() : Vector3::one();
    // Describe binds the field directly, so the range check in SetDirection may not have been
    // applied.
    int axis = std::clamp(directionValue, 0, 2);
    // The radius scales with the two axes across the capsule: direction 1 uses z and x.
    float r = std::fabs(radiusValue) * checks::MaxAbs(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    // Distance from the centre to each end sphere. Height 2 and radius 0.5 give 0.5; a height
    // below the diameter gives 0, a plain sphere.
    float half = std::max(0.0f, std::fabs(heightValue) * std::fabs(s[axis]) * 0.5f - r);
    Vector3 dir;
    dir[axis] = 1.0f;
    Vector3 c = LocalToWorld(centerValue);
    Vector3 along = (tf ? tf->rotation() : Quaternion::identity()) * dir * half;
    Bounds b(c + along, Vector3(r, r, r) * 2.0f);
    b.Encapsulate(Bounds(c - along, Vector3(r, r, r) * 2.0f));
    return b;
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Field("center", &CapsuleCollider::centerValue)
        .Field("radius", &CapsuleCollider::radiusValue)
        .Field("height", &CapsuleCollider::heightValue)
        .Field("direction", &CapsuleCollider::directionValue);
}

}  // namespace engine
