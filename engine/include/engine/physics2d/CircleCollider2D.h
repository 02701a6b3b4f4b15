#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    VANTREL_TYPE(CircleCollider2D, Collider2D)

    /// Local units; scaled by the larger of the transform's x and y scale.
    float radius() const { return radiusValue; }
    void SetRadius(float value);

    bool BuildShapes(const Vector2& scale, std::vector<Shape2D>& out, std::string& error) const override;
    static void Describe(TypeBuilder<CircleCollider2D>& type);

private:
    float radiusValue = 0.5f;
};

}  // namespace engine
