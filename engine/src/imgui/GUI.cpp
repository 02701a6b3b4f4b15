/*
 * Offers the immediate-mode calls a component makes to draw its GUI, all acting on the current
 * GUISystem. A control called without a style takes one from the skin, is packed into a draw item
 * and goes to Record, which stamps it with the colours, matrix and depth in force at that moment.
 * The setters change that shared state, so they affect only what is recorded after them.
 */
#include "engine/imgui/GUI.h"

#include "engine/core/Log.h"
#include "engine/imgui/GUISystem.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

GUISystem& Sys() { return GUISystem::Current(); }

// Record works out a press only for buttons, so the label and box callers drop the result.
bool Draw(GUIDrawKind kind, const Rect& position, const std::string& text, const Ref<Texture>& image,
          const GUIStyle& style) {
    GUIDrawItem item;
    item.kind = kind;
    item.rect = position;
    item.text = text;
    item.texture = image;
    item.style = style;
    return Sys().Record(std::move(item));
}

}  // namespace

void GUI::Label(const Rect& r, const std::string& text) { Label(r, text, skin().label); }
void GUI::Label(const Rect& r, const std::string& text, const GUIStyle& style) {
    Draw(GUIDrawKind::Label, r, text, nullptr, style);
}
void GUI::Label(const Rect& r, const Ref<Texture>& image) { Label(r, image, skin().label); }
void GUI::Label(const Rect& r, const Ref<Texture>& image, const GUIStyle& style) {
    Draw(GUIDrawKind::Label, r, "", image, style);
}

bool GUI::Button(const Rect& r, const std::string& text) { return Button(r, text, skin().button); }
bool GUI::Button(const Rect& r, const std::string& text, const GUIStyle& style) {
    return Draw(GUIDrawKind::Button, r, text, nullptr, style);
}
bool GUI::Button(const Rect& r, const Ref<Texture>& image) { return Button(r, image, skin().button); }
bool GUI::Button(const Rect& r, const Ref<Texture>& image, const GUIStyle& style) {
    return Draw(GUIDrawKind::Button, r, "", image, style);
}

void GUI::Box(const Rect& r, const std::string& text) { Box(r, text, skin().box); }
void GUI::Box(const Rect& r, const std::string& text, const GUIStyle& style) {
    Draw(GUIDrawKind::Box, r, text, nullptr, style);
}
void GUI::Box(const Rect& r, const Ref<Texture>& image) { Draw(GUIDrawKind::Box, r, "", image, skin().box); }

void GUI::DrawTexture(const Rect& r, const Ref<Texture>& image, ScaleMode scaleMode, bool alphaBlend) {
    GUISystem& sys = Sys();
    // A missing texture records nothing, and the flag kept on the system limits the error to one
    // log line instead of one per call.
    if (!image) {
        if (!sys.warnedNoTexture) Log::Error("GUI.DrawTexture was given no texture; nothing drawn");
        sys.warnedNoTexture = true;
        return;
    }
    GUIDrawItem item;
    item.kind = GUIDrawKind::Texture;
    item.rect = r;
    item.texture = image;
    item.scaleMode = scaleMode;
    item.alphaBlend = alphaBlend;
    sys.Record(std::move(item));
}

Color GUI::color() { return Sys().state().color; }
void GUI::SetColor(const Color& c) { Sys().state().color = c; }
Color GUI::backgroundColor() { return Sys().state().backgroundColor; }
void GUI::SetBackgroundColor(const Color& c) { Sys().state().backgroundColor = c; }
// Outside a pass the state may still hold the depth of the last component that ran, so the default
// is reported instead.
int GUI::depth() {
    GUISystem& sys = Sys();
    return sys.InPass() ? sys.state().depth : sys.defaultDepth;
}
void GUI::SetDepth(int d) { Sys().SetCallerDepth(d); }
Matrix4x4 GUI::matrix() { return Sys().state().matrix; }
void GUI::SetMatrix(const Matrix4x4& m) { Sys().state().matrix = m; }
GUISkin& GUI::skin() { return Sys().skin; }

// The turn is multiplied on the left, so it applies after the matrix already set, and the pivot is
// read in that matrix's output space. From an identity matrix, a 90 degree turn about (100, 50)
// takes (110, 50) to the offset (10, 0), turns it to (0, 10) and ends at (100, 60).
void GUIUtility::RotateAroundPivot(float angle, const Vector2& pivot) {
    Matrix4x4 turn = Matrix4x4::Translate({pivot.x, pivot.y, 0.0f}) *
                     Matrix4x4::Rotate(Quaternion::Euler(0.0f, 0.0f, angle)) *
                     Matrix4x4::Translate({-pivot.x, -pivot.y, 0.0f});
    GUI::SetMatrix(turn * GUI::matrix());
}

// Needs an invertible matrix; one that scales an axis to zero has no inverse to map back through.
Vector2 GUIUtility::ScreenToGUIPoint(const Vector2& p) {
    Vector3 q = GUI::matrix().inverse().MultiplyPoint3x4({p.x, p.y, 0.0f});
    return {q.x, q.y};
}

Vector2 GUIUtility::GUIToScreenPoint(const Vector2& p) {
    Vector3 q = GUI::matrix().MultiplyPoint3x4({p.x, p.y, 0.0f});
    return {q.x, q.y};
}

}  // namespace engine
