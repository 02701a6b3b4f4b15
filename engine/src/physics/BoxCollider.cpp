/*
 * Box shape whose setters check the value, store it and then report ShapeChanged. Describe binds
 * the stored fields themselves, not the setters.
 */
#include "engine/physics/BoxCollider.h"

#include "physics/ColliderChecks.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& value) {
    if (!checks::Finite(*this, "BoxCollider.center", value)) return;
    centerValue = value;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& value) {
    if (!checks::Finite(*this, "BoxCollider.size", value)) return;
    sizeValue = {checks::Length(*this, "BoxCollider.size", value.x, 1), checks::Length(*this, "BoxCollider.size", value.y, 1),
                 checks::Length(*this, "BoxCollider.size", value.z, 1)};
    ShapeChanged();
}

Bounds BoxCollider::bounds() const {
    // Absolute values keep the minimum corner below the maximum for negative sizes: (2, -4, 6)
    // gives half extents (1, 2, 3).
    Vector3 half = Vector3(std::fabs(sizeValue.x), std::fabs(sizeValue.y), std::fabs(sizeValue.z)) * 0.5f;
    return checks::TransformedBox(transform(), centerValue - half, centerValue + half);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Field("center", &BoxCollider::centerValue).Field("size", &BoxCollider::sizeValue);
}

}  // namespace engine
