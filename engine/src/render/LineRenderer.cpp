/*
 * Holds the points, widths and colours of a line and works out the bounds it fills.
 * SetPositionCount sizes the list and has to come before SetPosition, which overwrites existing
 * points and does not add any. A bad count or index is logged and leaves the points as they were.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Field("positions", &LineRenderer::positions)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("numCornerVertices", &LineRenderer::numCornerVertices)
        .Field("numCapVertices", &LineRenderer::numCapVertices);
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Error("LineRenderer.positionCount cannot be negative (" + std::to_string(count) + ")", this);
        return;
    }
    // Growing appends points at zero and shrinking drops them from the end; the points that remain
    // keep their values.
    positions.resize(static_cast<size_t>(count), Vector3::zero());
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    // With 3 positions the valid indices are 0 to 2, so index 3 is refused.
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " is out of bounds (" +
                       std::to_string(positionCount()) + " positions) on " + gameObject()->name,
                   this);
        return;
    }
    positions[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.GetPosition: index " + std::to_string(index) + " is out of bounds (" +
                       std::to_string(positionCount()) + " positions) on " + gameObject()->name,
                   this);
        // The same value as a stored zero point, so only the log shows that the index was wrong.
        return Vector3::zero();
    }
    return positions[static_cast<size_t>(index)];
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) return Renderer::bounds();
    // Points may be stored in world or local space, but the bounds are in world space either way.
    auto world = [&](const Vector3& p) { return useWorldSpace ? p : transform()->TransformPoint(p); };
    // The box starts at the first point with no size. Starting at the origin would make every
    // line's bounds include the origin.
    Bounds b(world(positions[0]), Vector3::zero());
    for (auto& p : positions) b.Encapsulate(world(p));
    // The wider end counts for the whole line: widths 0.2 and 0.5 with a multiplier of 2 give 1.0.
    float w = std::max(startWidth, endWidth) * widthMultiplier;
    b.Expand(w);
    return b;
}

}  // namespace engine
