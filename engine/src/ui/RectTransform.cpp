/*
 * Places UI rectangles relative to their parents and fits root canvases to the screen.
 * Canvas::Layout first sizes the canvas, asking an enabled CanvasScaler for the scale, then walks
 * the tree below it so that each RectTransform turns its anchors, pivot and anchored position into
 * a local position. Sizes are not stored but worked out up the parent chain on each call. Every
 * layout remembers the position it wrote, so a later move made through the Transform is noticed
 * and taken over into the anchored position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchored);
}

// Looks at the immediate parent only. Under a parent without a RectTransform, the screen size and
// a centred pivot are used instead.
const RectTransform* RectTransform::ParentRect() const {
    Transform* p = transform()->parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    if (const RectTransform* p = ParentRect()) return p->size();
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// The anchors take a share of the parent and sizeDelta is added to it. In a parent 800 wide,
// anchors 0 to 1 with sizeDelta -20 give 780; with equal anchors the size is sizeDelta itself.
Vector2 RectTransform::size() const {
    Vector2 ps = ParentSize();
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

// Where the pivot sits, in the parent's local coordinates, when the anchored position is zero.
Vector2 RectTransform::AnchorReference() const {
    // For a parent 800 wide with pivot 0.5, the left edge is at -400. Anchors 0.25 and 0.75 then
    // lie at -200 and 200, and a pivot of 0 gives a reference of -200.
    Vector2 ps = ParentSize();
    Vector2 parentPivot = ParentRect() ? ParentRect()->pivot : Vector2(0.5f, 0.5f);
    Vector2 parentMin{-parentPivot.x * ps.x, -parentPivot.y * ps.y};
    Vector2 aMin{parentMin.x + anchorMin.x * ps.x, parentMin.y + anchorMin.y * ps.y};
    Vector2 aMax{parentMin.x + anchorMax.x * ps.x, parentMin.y + anchorMax.y * ps.y};
    return {aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
}

bool RectTransform::MovedSinceLayout() const {
    Vector3 lp = transform()->localPosition();
    // Before the first layout there is no remembered position, so any non-zero x or y counts as a
    // move.
    if (!laidOut) return lp.x != 0.0f || lp.y != 0.0f;
    return lp.x != laidLocal.x || lp.y != laidLocal.y;
}

Vector2 RectTransform::anchoredPosition() const {
    if (!MovedSinceLayout()) return anchored;
    Vector3 lp = transform()->localPosition();
    // Measured from the reference of the last layout, not a fresh one; otherwise a parent resized
    // since then would shift the result.
    Vector2 ref = laidOut ? laidReference : AnchorReference();
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(const Vector2& p) {
    Vector3 lp = transform()->localPosition();
    anchored = p;
    laidOut = true;
    // Marks the current position as already laid out, so that Layout does not see a pending move
    // and overwrite the new anchored value.
    laidLocal = {lp.x, lp.y};
    Layout();
}

void RectTransform::Layout() {
    // Must come before the new reference is stored. With an old reference of 400 and a local x
    // moved to 300, anchored.x becomes -100; if the reference is now 500, the element lands at
    // 400.
    if (MovedSinceLayout()) anchored = anchoredPosition();
    Vector2 ref = AnchorReference();
    Vector3 lp = transform()->localPosition();
    Vector2 local{ref.x + anchored.x, ref.y + anchored.y};
    if (lp.x != local.x || lp.y != local.y) transform()->SetLocalPosition({local.x, local.y, lp.z});
    laidOut = true;
    laidLocal = local;
    laidReference = ref;
}

void RectTransform::LayoutTree(Transform* root) {
    for (Transform* child : root->Children()) {
        // Skips the whole subtree of a destroyed object. A child without a RectTransform is still
        // descended into.
        if (child->gameObject()->IsDestroyed()) continue;
        if (RectTransform* rt = child->GetComponent<RectTransform>()) rt->Layout();
        LayoutTree(child);
    }
}

// Solves size() for sizeDelta: in a parent 800 wide with anchors 0 to 1, asking for 600 stores
// -200.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float s) {
    Vector2 ps = ParentSize();
    if (horizontal) sizeDelta.x = s - ps.x * (anchorMax.x - anchorMin.x);
    else sizeDelta.y = s - ps.y * (anchorMax.y - anchorMin.y);
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// Uses world position and scale only; rotation does not enter into it. A negative scale flips the
// edges, so they are swapped to keep width and height non-negative.
Rect RectTransform::ScreenRect() const {
    Vector3 p = transform()->position();
    Vector3 scale = transform()->lossyScale();
    Rect r = rect();
    float x0 = p.x + r.x * scale.x, x1 = p.x + (r.x + r.width) * scale.x;
    float y0 = p.y + r.y * scale.y, y1 = p.y + (r.y + r.height) * scale.y;
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(const Vector2& sp) const {
    Rect r = ScreenRect();
    return sp.x >= r.x && sp.x <= r.x + r.width && sp.y >= r.y && sp.y <= r.y + r.height;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaleFactor = scaler->ScaleFor(w, h);
    // A scale of zero or less would break the divisions below, so 1 is used in its place.
    float s = scaleFactor > 0 ? scaleFactor : 1.0f;
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    // Size and scale cancel out: on a 1920 by 1080 screen with s = 2 the rectangle is 960 by 540
    // units and again covers the full screen.
    rt->sizeDelta = {w / s, h / s};
    transform()->SetParent(nullptr, false);
    transform()->SetPosition({w * 0.5f, h * 0.5f, 0.0f});
    transform()->SetRotation(Quaternion::identity());
    transform()->SetLocalScale({s, s, 1.0f});
}

// The canvas's own rectangle is not passed to Layout, so the position set by FitToScreen stands. A
// world-space root skips the fitting but its children are laid out; a nested canvas is left to its
// root.
void Canvas::Layout() {
    FitToScreen();
    if (isRootCanvas()) RectTransform::LayoutTree(transform());
}

float CanvasScaler::ScaleFor(float width, float height) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || !(width > 0) || !(height > 0)) return 1.0f;
    float match = Mathf::Clamp01(matchWidthOrHeight);
    float logWidth = std::log2(width / referenceResolution.x), logHeight = std::log2(height / referenceResolution.y);
    // Blending logarithms makes opposite ratios cancel. With a reference of 800 by 600 and match
    // 0.5, a 1600 by 300 screen gives logs 1 and -1, hence scale 1; 1600 by 600 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("overrideSorting", &Canvas::overrideSorting);
}

}  // namespace engine
