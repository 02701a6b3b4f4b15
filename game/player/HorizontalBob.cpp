/*
 * Swings the camera sideways while the player walks. Each frame Update reads the walker's input,
 * advances a sine phase, scales it into a target offset, smooths towards that and hands the result
 * to CameraKick as dampOriginX.
 */
#include "game/player/HorizontalBob.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/player/CameraKick.h"
#include "game/player/FPSRigidBodyWalker.h"

namespace game {

using engine::Mathf;

void HorizontalBob::Start() {
    if (engine::GameObject* player = playerObj.Alive())
        FPSWalkerComponent = player->GetComponent<FPSRigidBodyWalker>();
    if (engine::Camera* cam = engine::Camera::main()) CameraKickComponent = cam->GetComponent<CameraKick>();
}

void HorizontalBob::Update() {
    float dt = engine::Time::deltaTime();
    // A paused game or an empty frame must stop here, because dt is a divisor further down.
    if (engine::Time::timeScale() <= 0.0f || dt <= 0.0f) return;
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    CameraKick* kick = CameraKickComponent.Alive();
    if (!walker || !kick) {
        missing.Error("HorizontalBob: needs playerObj with a walker and a main camera with a CameraKick",
                      this);
        return;
    }
    waveslice = 0.0f;
    horizontal = walker->inputX;
    vertical = walker->inputY;
    if (walker->moving && walker->grounded) {
        waveslice = Mathf::Sin(timer);
        inputSpeed = Mathf::Max(Mathf::Abs(vertical), Mathf::Abs(horizontal));
        timer += inputSpeed * bobbingSpeed * dt;
        // Taking off one full turn keeps the phase small without a jump in the sine.
        if (timer > 6.2831855f) timer -= 6.2831855f;
    } else {
        // Standing still or leaving the ground restarts the wave, so the next walk begins from the
        // centre.
        timer = 0.0f;
    }
    if (waveslice != 0.0f) {
        totalAxes = Mathf::Clamp(Mathf::Abs(horizontal) + Mathf::Abs(vertical), 0.0f, 1.0f);
        translateChange = waveslice * bobbingAmount * totalAxes;
        // With a translateChange of 0.1 and a dt of 0.02 the target is 0.05.
        dampTo = translateChange / dt * 0.01f;
    } else {
        dampTo = totalAxes = translateChange = 0.0f;
    }
    dampOrg = Mathf::SmoothDamp(dampOrg, dampTo, dampVelocity, 0.1f, Mathf::Infinity, dt);
    kick->dampOriginX = dampOrg;
}

}  // namespace game
