#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere; its radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
    VANTREL_TYPE(SphereCollider, Collider)

    SphereCollider() : Collider(ColliderShape::Sphere) {}

    Vector3 center() const { return centerValue; }
    void SetCenter(const Vector3& value);
    /// Local radius; negative values are refused.
    float radius() const { return radiusValue; }
    void SetRadius(float value);

    Bounds bounds() const override;

    static void Describe(TypeBuilder<SphereCollider>& type);

private:
    friend struct PhysicsAccess;
    Vector3 centerValue = Vector3::zero();
    float radiusValue = 0.5f;
};

}  // namespace engine
