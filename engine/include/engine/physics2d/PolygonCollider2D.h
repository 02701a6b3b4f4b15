#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

/// A simple polygon (convex or not, either winding) in local space; concave outlines are split into
/// triangles.
class PolygonCollider2D : public Collider2D {
    VANTREL_TYPE(PolygonCollider2D, Collider2D)

    PolygonCollider2D();

    const std::vector<Vector2>& points() const { return pointsValue; }
    void SetPoints(std::vector<Vector2> value);

    bool BuildShapes(const Vector2& scale, std::vector<Shape2D>& out, std::string& error) const override;
    static void Describe(TypeBuilder<PolygonCollider2D>& type);

private:
    std::vector<Vector2> pointsValue;
};

}  // namespace engine
