/*
 * Turns look input into a smoothed rotation of the object. Start finds the input source and
 * records the starting yaw; Update then adds input to the yaw and pitch angles, limits them
 * together with recoil, and eases the transform towards the result. While isSnapping is set, the
 * yaw comes from the direction to currentEnemy instead.
 */
#include "game/player/SmoothMouseLook.h"

#include "engine/input/Cursor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Finds.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"
#include "game/player/InputControl.h"
#include "platform/touch/TouchControls.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

// Fmod keeps the sign, so 370 becomes 10 and -370 becomes -10. With the default yaw bounds of -360
// and 360 the remainder is already in range, so yaw turns freely.
float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
    return engine::Mathf::Clamp(engine::Mathf::Fmod(angle, 360.0f), min, max);
}

void SmoothMouseLook::Start() {
    FPSPlayer* player = Locator::Get<FPSPlayer>();
    input = player ? player->GetComponent<InputControl>() : nullptr;
    if (!input) input = engine::FindObjectOfType<InputControl>();
    if (auto* rb = GetComponent<engine::Rigidbody>()) rb->SetFreezeRotation(true);
    myTransform = transform();
    float yaw = 0.0f;
    if (engine::Camera* cam = engine::Camera::main()) yaw = cam->transform()->eulerAngles().y;
    // Only the yaw is kept, so rotationX and rotationY of 0 mean level and facing as the camera
    // did at start.
    originalRotation = Quaternion::Euler(0.0f, yaw, 0.0f);
    sensitivityAmt = sensitivity;
    engine::Cursor::visible = true;
}

void SmoothMouseLook::Update() {
    float ts = engine::Time::timeScale();
    float sdt = engine::Time::smoothDeltaTime();
    // Also keeps the division by ts below from meeting zero.
    if (ts <= 0.0f || sdt <= 0.0f) {
        engine::Cursor::lockState = engine::CursorLockMode::None;
        engine::Cursor::visible = true;
        return;
    }
    if (!platform::TouchControls::HasActiveController()) {
        engine::Cursor::lockState = engine::CursorLockMode::None;
        engine::Cursor::visible = true;
    }
    InputControl* in = input.Alive();
    if (!in) {
        missing.Error("SmoothMouseLook: no InputControl to read the look from", this);
        return;
    }
    float s = sensitivityAmt;
    rotationX += in->lookX * s * ts;
    rotationY += in->lookY * s * ts;
    // Recoil that would push past the bound is folded into the angle.
    if (maximumY - in->lookY * s * ts < recoilY) {
        // Moving the recoil over leaves the sum, and so the view, unchanged until the clamp below.
        rotationY += recoilY;
        recoilY = 0.0f;
    }
    if (maximumX - in->lookX * s * ts < recoilX) {
        rotationX += recoilX;
        recoilX = 0.0f;
    }
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    // The bounds shift by the recoil so that the sum stays within them: with recoilY 5, rotationY
    // is held to -90..80 and inputY to -85..85.
    rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
    inputY = rotationY + recoilY;

    Quaternion qx = Quaternion::AngleAxis(rotationX + recoilX, Vector3::up());
    Quaternion qy = Quaternion::AngleAxis(rotationY + recoilY, -Vector3::right());
    // The same real-time rate in bullet time.
    float t = smoothSpeed * sdt * 60.0f / ts;
    engine::Transform* self = myTransform ? myTransform.Alive() : transform();
    if (isSnapping) {
        engine::GameObject* enemy = currentEnemy.Alive();
        if (enemy && enemy->activeInHierarchy()) {
            Vector3 d = enemy->transform()->position() - self->position();
            d.y = 0.0f;
            // Straight above or below the enemy, no horizontal direction is left to look along.
            if (d.sqrMagnitude() > 0.0f)
                self->SetRotation(Quaternion::Slerp(self->rotation(), Quaternion::LookRotation(d) * qy, t));
        }
        return;
    }
    Quaternion target = Quaternion::Slerp(self->rotation(), originalRotation * qx * qy, t);
    Vector3 e = target.eulerAngles();
    // Slerp between two yaw and pitch rotations can bring in roll, so z is rebuilt as 0.
    self->SetRotation(Quaternion::Euler(e.x, e.y, 0.0f));
}

void SmoothMouseLook::Describe(engine::TypeBuilder<SmoothMouseLook>& t) {
    t.Field("sensitivity", &SmoothMouseLook::sensitivity)
        .Field("minimumX", &SmoothMouseLook::minimumX)
        .Field("maximumX", &SmoothMouseLook::maximumX)
        .Field("minimumY", &SmoothMouseLook::minimumY)
        .Field("maximumY", &SmoothMouseLook::maximumY)
        .Field("smoothSpeed", &SmoothMouseLook::smoothSpeed)
        .ExecutionOrder(-70);
}

}  // namespace game
