#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A polyline through its positions, in world space or the object's space.
class LineRenderer : public Renderer {
    VANTREL_TYPE(LineRenderer, Renderer)

    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    /// Joins the last position back to the first.
    bool loop = false;
    int numCornerVertices = 0;
    int numCapVertices = 0;

    static void Describe(TypeBuilder<LineRenderer>& t);

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// New points are placed at the origin; negative counts are refused (logged).
    void SetPositionCount(int count);
    /// Out-of-range indices are logged and ignored (zero for GetPosition).
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& list) { positions = list; }
    const std::vector<Vector3>& GetPositions() const { return positions; }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    void SetColors(const Color& start, const Color& end) {
        startColor = start;
        endColor = end;
    }
    void SetVertexCount(int count) { SetPositionCount(count); }

    Bounds bounds() const override;
};

}  // namespace engine
