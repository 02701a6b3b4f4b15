#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::CameraClearFlags, {1, "Skybox"}, {2, "SolidColor"}, {2, "Color"}, {3, "Depth"},
                   {4, "Nothing"})

namespace engine {

/// Scene data of a rectangle: [x, y, width, height] or {"x", "y", "width", "height"}.
template <>
struct FieldCodec<Rect> {
    static std::string Kind() { return "Rect"; }
    static bool Read(const nlohmann::json& j, Rect& out, LoadContext&, std::string& error);
    static void Write(nlohmann::json& j, const Rect& in);
};

/// A view into the scene. Projection follows the engine's left-handed frame: the camera looks
/// along its +Z, screen and viewport origins are at the bottom left, and the z of a screen or
/// viewport point is the distance in front of the camera along its forward axis.
class Camera : public Behaviour {
    VANTREL_TYPE(Camera, Behaviour)

    /// Vertical field of view, degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Cameras draw from low to high depth.
    float depth = 0.0f;
    LayerMask cullingMask = LayerMask(-1);
    bool orthographic = false;
    /// Half the view height in world units, when orthographic.
    float orthographicSize = 5.0f;
    /// Part of the screen drawn into, normalised (0..1).
    Rect rect = Rect(0, 0, 1, 1);
    Color backgroundColor = Color(0.192f, 0.302f, 0.475f, 0.0f);
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    bool allowHDR = true;
    bool useOcclusionCulling = true;

    static void Describe(TypeBuilder<Camera>& t);

    /// The first enabled camera on an active object tagged "MainCamera" (scene order), or nullptr.
    static Camera* main();
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    /// Width over height of the pixel rect, unless set.
    float aspect() const;
    void SetAspect(float a);
    void ResetAspect() { aspectSet = false; }
    /// `rect` times the screen size, pixels.
    Rect pixelRect() const;
    void SetPixelRect(const Rect& pixels);
    int pixelWidth() const;
    int pixelHeight() const;

    /// World to camera space with the camera looking down -Z (the graphics convention).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// z of the argument is the distance in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    /// From the near plane through the point (z ignored).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Camera-space point (+Z forward) for a viewport point at distance z.
    Vector3 ViewportToLocal(const Vector3& viewport) const;

    float aspectValue = 0.0f;
    bool aspectSet = false;
};

}  // namespace engine
