#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// An oriented box.
class BoxCollider : public Collider {
    VANTREL_TYPE(BoxCollider, Collider)

    BoxCollider() : Collider(ColliderShape::Box) {}

    /// Local centre of the box (scaled with the object).
    Vector3 center() const { return centerValue; }
    void SetCenter(const Vector3& value);
    /// Local size of the box (scaled with the object). Negative sizes are refused.
    Vector3 size() const { return sizeValue; }
    void SetSize(const Vector3& value);

    Bounds bounds() const override;

    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    friend struct PhysicsAccess;
    Vector3 centerValue = Vector3::zero();
    Vector3 sizeValue = Vector3::one();
};

}  // namespace engine
