#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along a local axis. The height counts the two caps; a height below twice the radius
/// gives a sphere.
class CapsuleCollider : public Collider {
    VANTREL_TYPE(CapsuleCollider, Collider)

    CapsuleCollider() : Collider(ColliderShape::Capsule) {}

    Vector3 center() const { return centerValue; }
    void SetCenter(const Vector3& value);
    float radius() const { return radiusValue; }
    void SetRadius(float value);
    float height() const { return heightValue; }
    void SetHeight(float value);
    /// 0 = X, 1 = Y, 2 = Z.
    int direction() const { return directionValue; }
    void SetDirection(int value);

    Bounds bounds() const override;

    static void Describe(TypeBuilder<CapsuleCollider>& type);

private:
    friend struct PhysicsAccess;
    Vector3 centerValue = Vector3::zero();
    float radiusValue = 0.5f;
    float heightValue = 2.0f;
    int directionValue = 1;
};

}  // namespace engine
