/*
 * Turns raw mouse movement into a local rotation. Start stores the rotation the object begins
 * with, and Update adds the mouse input to two clamped angles and rebuilds the rotation from that
 * stored base. Because the result is never built on the previous frame's rotation, rounding errors
 * do not pile up in it.
 */
#include "game/player/MouseLook.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

// With limits of ±360, 370 becomes 10, which faces the same way, so turning can go on past a full
// circle. Only one turn is removed: 800 becomes 440 and is then clamped to 360.
float MouseLook::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::Mathf::Clamp(angle, min, max);
}

void MouseLook::Start() {
    // Keeps physics from turning the body, since Update sets the rotation itself.
    if (auto* rb = GetComponent<engine::Rigidbody>()) rb->SetFreezeRotation(true);
    originalRotation = transform()->localRotation();
}

void MouseLook::Update() {
    float mx = engine::Input::GetAxisRaw("Mouse X");
    float my = engine::Input::GetAxisRaw("Mouse Y");
    switch (axes) {
        case RotationAxes::MouseXAndY: {
            rotationX = ClampAngle(rotationX + mx * sensitivityX, minimumX, maximumX);
            rotationY = ClampAngle(rotationY + my * sensitivityY, minimumY, maximumY);
            // Yaw is applied before pitch, so the pitch turns about the already yawed right axis
            // and the view does not roll. The negated axis does the same as the negated angle in
            // the MouseY case.
            transform()->SetLocalRotation(originalRotation * Quaternion::AngleAxis(rotationX, Vector3::up()) *
                                          Quaternion::AngleAxis(rotationY, -Vector3::right()));
            break;
        }
        case RotationAxes::MouseX:
            rotationX = ClampAngle(rotationX + mx * sensitivityX, minimumX, maximumX);
            transform()->SetLocalRotation(originalRotation * Quaternion::AngleAxis(rotationX, Vector3::up()));
            break;
        case RotationAxes::MouseY:
            rotationY = ClampAngle(rotationY + my * sensitivityY, minimumY, maximumY);
            transform()->SetLocalRotation(originalRotation *
                                          Quaternion::AngleAxis(-rotationY, Vector3::right()));
            break;
    }
}

void MouseLook::Describe(engine::TypeBuilder<MouseLook>& t) {
    t.Field("axes", &MouseLook::axes)
        .Field("sensitivityX", &MouseLook::sensitivityX)
        .Field("sensitivityY", &MouseLook::sensitivityY)
        .Field("minimumX", &MouseLook::minimumX)
        .Field("maximumX", &MouseLook::maximumX)
        .Field("minimumY", &MouseLook::minimumY)
        .Field("maximumY", &MouseLook::maximumY);
}

}  // namespace game
