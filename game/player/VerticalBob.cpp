/*
 * Moves the eye height and view angles in time with walking. Update reads the input and ground
 * state from the walker, advances two sine phases, turns them into a target height and target
 * angles, and damps towards both. The results go to CameraKick through dampOriginY and bobAngles;
 * this class moves no transform itself. When the walk wave is zero, a slow idle or swimming sway
 * sets the height instead.
 */
#include "game/player/VerticalBob.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/player/CameraKick.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/weapons/Ironsights.h"

namespace game {

using engine::Mathf;

namespace {
constexpr float kTwoPi = 6.2831855f;
}

void VerticalBob::Start() {
    if (engine::GameObject* player = playerObj.Alive()) {
        FPSWalkerComponent = player->GetComponent<FPSRigidBodyWalker>();
        IronsightsComponent = player->GetComponent<Ironsights>();
        FootstepsComponent = player->GetComponent<Footsteps>();
    }
    if (engine::Camera* cam = engine::Camera::main()) CameraKickComponent = cam->GetComponent<CameraKick>();
}

void VerticalBob::Update() {
    float dt = engine::Time::deltaTime();
    // The frame time is a divisor further down, so it must not be zero.
    if (engine::Time::timeScale() <= 0.0f || dt <= 0.0f) return;
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    CameraKick* kick = CameraKickComponent.Alive();
    if (!walker || !kick) {
        missing.Error("VerticalBob: needs playerObj with a walker and a main camera with a CameraKick", this);
        return;
    }
    waveslice = 0.0f;
    horizontal = walker->inputX;
    vertical = walker->inputY;
    midpoint = walker->midPos;

    if (walker->moving && walker->grounded) {
        // The sine is read before the phase advances, so the first moving frame gives 0 and still
        // takes the idle branch below.
        waveslice = Mathf::Sin(timer);
        wavesliceRoll = Mathf::Sin(timerRoll);
        inputSpeed = Mathf::Max(Mathf::Abs(vertical), Mathf::Abs(horizontal));
        timer += inputSpeed * bobbingSpeed * dt;
        // Runs at half the rate and ignores input strength: at full input, one roll cycle spans
        // two footsteps.
        timerRoll += bobbingSpeed * 0.5f * dt;
        if (timer > kTwoPi) {
            // Subtracting keeps the overshoot, so the step rhythm does not drift: 6.30 goes on
            // from about 0.017.
            timer -= kTwoPi;
            if (!walker->noClimbingSfx)
                if (Footsteps* steps = FootstepsComponent.Alive()) steps->FootstepSfx();
        }
        if (timerRoll > kTwoPi) timerRoll -= kTwoPi;
    } else {
        timer = timerRoll = 0.0f;
        tempLocalEulerAngles = engine::Vector3::zero();
    }

    if (waveslice != 0.0f) {
        translateChange = waveslice * bobbingAmount;
        translateChangeRoll = wavesliceRoll * rollingAmount;
        translateChangePitch = waveslice * pitchingAmount;
        translateChangeYaw = wavesliceRoll * yawingAmount;
        // Diagonal input of 1 and 1 sums to 2 and is held to 1, so it is scaled no higher than
        // straight walking.
        totalAxes = Mathf::Clamp(Mathf::Abs(horizontal) + Mathf::Abs(vertical), 0.0f, 1.0f);
        translateChange *= totalAxes;
        translateChangeRoll *= totalAxes;
        translateChangePitch *= totalAxes;
        // At a dt of 0.01 the offset counts in full, at 0.02 by half.
        dampTo = midpoint + (translateChange / dt) * 0.01f;
        tempLocalEulerAngles = {translateChangePitch, translateChangeYaw, translateChangeRoll};
    } else {
        Ironsights* sights = IronsightsComponent.Alive();
        float now = engine::Time::time();
        // With neither case true, idleYBob keeps its last value.
        if (walker->swimming && sights && sights->cameraSwimBob)
            idleYBob = Mathf::Sin(now * 1.65f) * 0.08f;
        else if (!walker->swimming && sights && sights->cameraIdleBob)
            idleYBob = Mathf::Sin(now * 1.25f) * 0.015f;
        totalAxes = 0.0f;
        translateChange = 0.0f;
        dampTo = midpoint + idleYBob;
    }
    // dampVelocity carries the damping speed from frame to frame; resetting it would make the
    // height jerk.
    dampOrg = Mathf::SmoothDamp(dampOrg, dampTo, dampVelocity, walker->camDampSpeed, Mathf::Infinity, dt);
    kick->dampOriginY = dampOrg;
    kick->bobAngles = engine::Vector3::SmoothDamp(kick->bobAngles, tempLocalEulerAngles, dampVelocity2, 0.1f,
                                                  Mathf::Infinity, dt);
}

void VerticalBob::Describe(engine::TypeBuilder<VerticalBob>& t) {
    t.Field("playerObj", &VerticalBob::playerObj)
        .Field("bobbingSpeed", &VerticalBob::bobbingSpeed)
        .Field("bobbingAmount", &VerticalBob::bobbingAmount)
        .Field("rollingAmount", &VerticalBob::rollingAmount)
        .Field("yawingAmount", &VerticalBob::yawingAmount)
        .Field("pitchingAmount", &VerticalBob::pitchingAmount);
}

}  // namespace game
