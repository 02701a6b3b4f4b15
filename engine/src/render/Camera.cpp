/*
 * Describes a view of the scene and converts points between world, viewport and screen space.
 * Viewport coordinates run from 0 to 1 across the camera's rect, and screen coordinates are pixels
 * based on the current screen size. The screen conversions go through the viewport ones, so the
 * point projection sits in WorldToViewportPoint and its inverse, ViewportToLocal. In these
 * conversions z is the distance along the camera's forward axis. Enabling a camera adds it to the
 * RenderSystem list that main and allCameras read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

bool FieldCodec<Rect>::Read(const nlohmann::json& j, Rect& out, LoadContext&, std::string& error) {
    static const char* const keys[] = {"x", "y", "width", "height"};
    float v[4];
    // ReadFloats defaults a missing fourth value to 1, which is wrong for a height: ask for all four.
    if ((j.is_array() && j.size() != 4) || !detail::ReadFloats(j, v, 4, keys)) {
        error = "expected a Rect as [x, y, width, height] or an object";
        return false;
    }
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

void FieldCodec<Rect>::Write(nlohmann::json& j, const Rect& in) {
    float v[4] = {in.x, in.y, in.width, in.height};
    detail::WriteFloats(j, v, 4);
}

// These names are the keys for lookups by field name, so renaming one changes what callers and
// data must use. An aspect set through SetAspect is not among them.
void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("rect", &Camera::rect)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("allowHDR", &Camera::allowHDR)
        .Field("useOcclusionCulling", &Camera::useOcclusionCulling);
}

void Camera::OnEnable() { RenderSystem::Current().AddCamera(this); }
void Camera::OnDisable() { RenderSystem::Current().RemoveCamera(this); }

// The first registered camera with the tag wins, so a disabled one is not found. Null when there
// is no engine or no match.
Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    for (Camera* c : RenderSystem::Current().Cameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    if (!Engine::HasCurrent()) return {};
    return RenderSystem::Current().Cameras();
}

// rect holds fractions of the screen: (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives (960, 0,
// 960, 1080).
Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

void Camera::SetPixelRect(const Rect& pixels) {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    rect = Rect(pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h);
}

// Rounding keeps a width of 959.9999, left by float arithmetic, at 960 where a cast would give
// 959.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    // A value from SetAspect overrides the shape of the rect from then on. Otherwise a rect
    // without height gives 1, which avoids a division by zero.
    if (aspectSet) return aspectValue;
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

void Camera::SetAspect(float a) {
    // Written as a negated comparison so that NaN is refused too, since NaN > 0 is false. The
    // second test refuses infinity.
    if (!(a > 0.0f) || !std::isfinite(a)) {
        Log::Error("Camera.aspect must be a positive number", this);
        return;
    }
    aspectValue = a;
    aspectSet = true;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    Transform* t = transform();
    // The scale is fixed at one, so a scaled transform does not stretch the view.
    Matrix4x4 world = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
    // The inverse brings points into the camera's own frame, where forward is +z; the flip then
    // makes forward -z for the view matrix.
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * world.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the view height: size 5 with aspect 2 shows an area 20 wide and
        // 10 high.
        float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Transform* t = transform();
    // Position is undone before rotation, the reverse of how ViewportToWorldPoint applies them.
    // Scale is left out, as in worldToCameraMatrix.
    Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    float halfH, halfW;
    if (orthographic) {
        halfH = orthographicSize;
        halfW = orthographicSize * aspect();
        // The centre maps to 0.5, local.x = halfW to 1 and local.x = -halfW to 0.
        return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
    }
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // A point in the camera plane has no projection; nudge it so the result stays finite.
    float z = std::fabs(local.z) < 1e-7f ? (local.z < 0 ? -1e-7f : 1e-7f) : local.z;
    // Half the view height at this depth: a field of view of 90 has a tangent of 1, so at z = 10
    // the view reaches 10 up and down. Behind the camera z is negative, which mirrors x and y; the
    // sign of the returned z tells the two cases apart.
    halfH = tanHalf * z;
    halfW = halfH * aspect();
    return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect p = pixelRect();
    // A rect without width or height divides by 1, so the result stays finite.
    float w = p.width != 0 ? p.width : 1.0f;
    float h = p.height != 0 ? p.height : 1.0f;
    return {(s.x - p.x) / w, (s.y - p.y) / h, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToLocal(const Vector3& v) const {
    // Moves the range 0 to 1 onto -1 to 1, with 0 at the centre of the view.
    float nx = v.x * 2.0f - 1.0f;
    float ny = v.y * 2.0f - 1.0f;
    if (orthographic) return {nx * orthographicSize * aspect(), ny * orthographicSize, v.z};
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // The offset grows with v.z, so with z = 0 every viewport point lands on the camera position.
    // Callers need to pass a depth.
    return {nx * tanHalf * aspect() * v.z, ny * tanHalf * v.z, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    Transform* t = transform();
    return t->position() + t->rotation() * ViewportToLocal(v);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    Transform* t = transform();
    // The ray starts on the near plane, not at the camera, so nothing in front of that plane is
    // hit.
    Vector3 nearLocal = ViewportToLocal(Vector3(v.x, v.y, nearClipPlane));
    // Orthographic rays are parallel. In perspective, the local point at depth 1 is also the
    // direction from the camera through that viewport point.
    Vector3 dirLocal = orthographic ? Vector3::forward() : ViewportToLocal(Vector3(v.x, v.y, 1.0f));
    return Ray(t->position() + t->rotation() * nearLocal, t->rotation() * dirLocal);
}

Ray Camera::ScreenPointToRay(const Vector3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

}  // namespace engine
