#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    VANTREL_TYPE(BoxCollider2D, Collider2D)

    /// Local width and height, scaled by the transform.
    Vector2 size() const { return sizeValue; }
    void SetSize(const Vector2& value);

    bool BuildShapes(const Vector2& scale, std::vector<Shape2D>& out, std::string& error) const override;
    static void Describe(TypeBuilder<BoxCollider2D>& type);

private:
    Vector2 sizeValue = Vector2::one();
};

}  // namespace engine
