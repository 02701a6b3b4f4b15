#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

/// The rectangle of a UI element, laid out inside its parent's rectangle. Its placement is the
/// object's Transform: the anchored position is another view of the local position, and world
/// positions under a screen-space canvas are screen pixels.
class RectTransform : public Component {
    VANTREL_TYPE(RectTransform, Component)

    /// Anchors as fractions of the parent rectangle (0,0 bottom-left; 1,1 top-right).
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// Pivot as a fraction of this rectangle.
    Vector2 pivot{0.5f, 0.5f};
    /// Size beyond what the anchors span, pixels.
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& p);
    /// Size in local units.
    Vector2 size() const;
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    /// The rectangle in local coordinates (around the pivot).
    Rect rect() const;
    /// The rectangle on the screen (world x/y), with scale; ignores rotation.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    static void Describe(TypeBuilder<RectTransform>& t);

private:
    const RectTransform* ParentRect() const;
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
};

}  // namespace engine
