/*
 * Produces one circle shape from a radius and offset, taking the transform's scale into account.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
    type.Field("radius", &CircleCollider2D::radiusValue);
}

void CircleCollider2D::SetRadius(float value) {
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Error("CircleCollider2D.radius on \"" + GetName() + "\" must be positive (got " +
                       std::to_string(value) + ")",
                   this);
        return;
    }
    radiusValue = value;
    ShapeChanged();
}

bool CircleCollider2D::BuildShapes(const Vector2& scale, std::vector<Shape2D>& out,
                                   std::string& error) const {
    // A circle cannot stretch into an ellipse, so the larger axis decides: radius 0.5 under scale
    // (2, -3) gives 1.5.
    float r = radiusValue * Mathf::Max(std::abs(scale.x), std::abs(scale.y));
    // The setter vetted the radius alone; a zero or huge scale can still spoil the product.
    if (!(r > 0.0f) || !std::isfinite(r)) {
        error = "no size (radius " + std::to_string(radiusValue) + ", scale " + scale.ToString() + ")";
        return false;
    }
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.center = offset() * scale;
    s.radius = r;
    out.push_back(std::move(s));
    return true;
}

}  // namespace engine
