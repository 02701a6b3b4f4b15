/*
 * Scales a free outline and leaves it to the shared builder to turn into polygon pieces.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "physics2d/ShapeBuilder2D.h"

namespace engine {

// A fresh polygon collider is a pentagon of radius 0.5 until given points.
PolygonCollider2D::PolygonCollider2D()
    : pointsValue{
          {0.0f, 0.5f}, {-0.4755f, 0.1545f}, {-0.2939f, -0.4045f}, {0.2939f, -0.4045f}, {0.4755f, 0.1545f}} {}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type) {
    type.Field("points", &PolygonCollider2D::pointsValue);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
    // Points are stored unchecked; an outline the builder refuses is reported when the next Sync
    // builds it.
    pointsValue = std::move(value);
    ShapeChanged();
}

bool PolygonCollider2D::BuildShapes(const Vector2& scale, std::vector<Shape2D>& out,
                                    std::string& error) const {
    std::vector<Vector2> outline;
    outline.reserve(pointsValue.size());
    // The offset is scaled too: x 0.5 with offset 1 and scale 2 lands at 3.
    for (const Vector2& p : pointsValue) outline.push_back((p + offset()) * scale);
    return BuildPolygonPieces(outline, out, error);
}

}  // namespace engine
