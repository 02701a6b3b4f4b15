#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

/// The rectangle of a UI element, laid out inside its parent's rectangle. Its anchored position
/// (the pivot's offset from the anchor reference point) is what it keeps when the parent's
/// rectangle changes size; the object's Transform follows it at each layout. Moving the Transform
/// in code moves the anchored position with it. World positions under a screen-space canvas are
/// screen pixels. Before its first layout a Transform already placed away from its parent's
/// origin (a copy, or an object placed by position) keeps its place.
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

    /// Places the Transform at the anchored position for the parent's current rectangle.
    void Layout();
    /// Lays out every rectangle below `root`, parents first.
    static void LayoutTree(Transform* root);

    static void Describe(TypeBuilder<RectTransform>& t);

private:
    const RectTransform* ParentRect() const;
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    /// True when something other than the layout moved the Transform since the last layout.
    bool MovedSinceLayout() const;

    Vector2 anchored{0.0f, 0.0f};
    // What the last layout wrote, to tell a move made in code from one made by the layout.
    bool laidOut = false;
    Vector2 laidLocal{0.0f, 0.0f};
    Vector2 laidReference{0.0f, 0.0f};
};

}  // namespace engine
