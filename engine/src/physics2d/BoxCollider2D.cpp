/*
 * Turns a size and offset into four scaled corners for the shared polygon builder; the setter
 * refuses unusable sizes and marks the shape for a later rebuild.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "physics2d/ShapeBuilder2D.h"

namespace engine {

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    type.Field("size", &BoxCollider2D::sizeValue);
}

void BoxCollider2D::SetSize(const Vector2& value) {
    // NaN fails every comparison, so the negated test rejects it along with zero and negatives.
    if (!(value.x > 0.0f) || !(value.y > 0.0f) || !std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Error(
            "BoxCollider2D.size on \"" + GetName() + "\" must be positive (got " + value.ToString() + ")",
            this);
        return;
    }
    sizeValue = value;
    ShapeChanged();
}

bool BoxCollider2D::BuildShapes(const Vector2& scale, std::vector<Shape2D>& out, std::string& error) const {
    // Half extents: size (2, 1) under scale (3, 1) gives (3, 0.5).
    Vector2 h = sizeValue * scale * 0.5f;
    Vector2 c = offset() * scale;
    std::vector<Vector2> corners = {c + Vector2(-h.x, -h.y), c + Vector2(h.x, -h.y), c + Vector2(h.x, h.y),
                                    c + Vector2(-h.x, h.y)};
    if (!BuildPolygonPieces(corners, out, error)) {
        error =
            "no usable size (size " + sizeValue.ToString() + ", scale " + scale.ToString() + "): " + error;
        return false;
    }
    return true;
}

}  // namespace engine
