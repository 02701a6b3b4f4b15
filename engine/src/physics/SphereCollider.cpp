#include "engine/physics/SphereCollider.h"

#include "physics/ColliderChecks.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& value) {
    if (!checks::Finite(*this, "SphereCollider.center", value)) return;
    centerValue = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    radiusValue = checks::Length(*this, "SphereCollider.radius", value, radiusValue);
    ShapeChanged();
}

Bounds SphereCollider::bounds() const {
    const Transform* tf = transform();
    Vector3 s = tf ? tf->lossyScale() : Vector3::one();
    float r = std::fabs(radiusValue) * checks::MaxAbs(s.x, checks::MaxAbs(s.y, s.z));
    return Bounds(LocalToWorld(centerValue), Vector3(r, r, r) * 2.0f);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Field("center", &SphereCollider::centerValue).Field("radius", &SphereCollider::radiusValue);
}

}  // namespace engine
