// The walker's per-frame part: stance, standing room and the jump.
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/weapons/PowerUp.h"

namespace game {

// Turns the crouch, prone and jump buttons into stance flags and an upward velocity, once per
// frame. Crouch is settled before prone and both before the jump, because the jump refuses to
// start from either low stance. The flags do not resize anything here: the physics step reads them
// to set capsule height and eye height. That step also supplies the inputs, ground state and
// velocity used here. The room checks share one base point, so a stance can only rise where the
// taller capsule fits.
engine::Vector3 FPSRigidBodyWalker::RoomBase() const {
    engine::Vector3 p = position();
    return {p.x, CapsuleBottom() + CapsuleRadius() + 0.1f, p.z};
}

bool FPSRigidBodyWalker::RoomToStand() const {
    float r = CapsuleRadius();
    engine::Vector3 b = RoomBase();
    // The terms cancel so that the upper sphere centre sits one radius below standing height. With
    // height 2 and radius 0.4 it is 1.6 above the capsule bottom. The thinner 0.9 radius checks
    // from 0.14 to 1.96, which leaves the floor out.
    engine::Vector3 top = b + engine::Vector3::up() * (standingCapsuleheight - 0.1f - 2.0f * r);
    return !engine::Physics::CheckCapsule(b, top, 0.9f * r, clipMask.value);
}

bool FPSRigidBodyWalker::RoomToCrouch() const {
    float r = CapsuleRadius();
    engine::Vector3 b = RoomBase();
    engine::Vector3 top = b + engine::Vector3::up() * (crouchingCapsuleHeight - 0.1f - 2.0f * r);
    return !engine::Physics::CheckCapsule(b, top, 0.9f * r, clipMask.value);
}

float FPSRigidBodyWalker::CameraHeightAboveWalker() const {
    engine::Transform* cam = mainCameraTransform.Alive();
    return cam ? cam->position().y - position().y : 0.0f;
}

void FPSRigidBodyWalker::Update() {
    // Probed before the input check, since the physics step relies on the result for walls and
    // steps.
    forwardCollision.Update();
    // The speed power-up gives unlimited sprint.
    limitedSprint = PowerUp::speed == 0;
    InputControl* in = InputComponent.Alive();
    if (!in) {
        missing.Error("FPSRigidBodyWalker: no InputControl on the player; it takes no input", this);
        return;
    }
    UpdateCrouch(*in);
    UpdateProne(*in);
    if (CameraHeightAboveWalker() > 0.95f * crouchingCamHeight && !crouchRisen) {
        camDampSpeed = 0.1f;
        crouchRisen = true;
    }
    moving = engine::Mathf::Abs(inputX) > 0.15f || engine::Mathf::Abs(inputY) > 0.15f;
    // The landing half of UpdateJump sits behind this too, so a jump ends only once there is
    // ground again.
    if (!grounded) return;
    UpdateJump(*in);
}

void FPSRigidBodyWalker::UpdateCrouch(const InputControl& in) {
    // Releasing the button rearms the latch for the next press. Sprinting, climbing or swimming
    // also raises the player, but only where standing room exists.
    if (!in.crouchHold || swimming || climbing) {
        crouchState = false;
        if ((sprintActive || climbing || swimming) && RoomToStand()) {
            crouched = false;
            camDampSpeed = 0.2f;
        }
        return;
    }
    if (crouchState) return;
    if (crouched) {
        float r = CapsuleRadius();
        engine::Vector3 up = engine::Vector3::up();
        // Centre of a standing capsule that shares its bottom with the crouched one: 1 - 0.625 =
        // 0.375 above the walker at the default heights.
        engine::Vector3 c = position() + up * (standingCapsuleheight / 2.0f - crouchingCapsuleHeight / 2.0f);
        engine::Vector3 low = c + engine::Vector3::down() * (standingCapsuleheight / 2.0f - r) + up * 0.1f;
        engine::Vector3 high = c + up * (standingCapsuleheight / 2.0f - r);
        if (!engine::Physics::CheckCapsule(low, high, r, clipMask.value,
                                           engine::QueryTriggerInteraction::Ignore)) {
            crouched = false;
            camDampSpeed = 0.2f;
        }
    } else if (prone) {
        if (RoomToCrouch()) {
            crouched = true;
            camDampSpeed = 0.25f;
            crouchRisen = false;
            prone = false;
            sprintActive = false;
        }
    } else {
        crouched = true;
        camDampSpeed = 0.1f;
        sprintActive = false;
    }
    // Set even when the ceiling blocked the change, so the button must be released before another
    // try.
    crouchState = true;
}

void FPSRigidBodyWalker::UpdateProne(const InputControl& in) {
    if (allowProne) {
        if (!in.proneHold || swimming || climbing) {
            proneState = false;
            if ((sprintActive || climbing || swimming) && RoomToStand()) {
                prone = false;
                camDampSpeed = 0.25f;
            }
        } else if (!proneState) {
            if (prone) {
                if (RoomToStand()) {
                    prone = false;
                    camDampSpeed = 0.25f;
                }
            } else {
                // Going prone drops the crouch, as crouching drops prone, so the two flags do not
                // hold together.
                crouched = false;
                camDampSpeed = 0.1f;
                prone = true;
                sprintActive = false;
            }
            crouchRisen = false;
            proneRisen = false;
            proneState = true;
        }
    }
    // A held jump stands the player up when there is room.
    if (in.jumpHold && (crouched || prone) && RoomToStand()) {
        camDampSpeed = crouched ? 0.2f : 0.25f;
        crouched = false;
        prone = false;
        // Counts as a landing, so the press that stood the player up cannot also jump in this
        // frame.
        landStartTime = engine::Time::time();
    }
    if (CameraHeightAboveWalker() > 0.95f * standingCamHeight) {
        camDampSpeed = 0.1f;
        if (!prone) proneRisen = true;
    }
    proneMove = moving && prone;
}

void FPSRigidBodyWalker::UpdateJump(const InputControl& in) {
    float now = engine::Time::time();
    FPSPlayer* player = FPSPlayerComponent.Alive();
    if (jumping) {
        // The ground test can still report ground right after take-off; without this delay the
        // jump would end at once.
        if (now > jumpTimer + 0.05f) {
            if (!inWater) PlayAtCamera(landfx.Alive());
            PlayCameraClip("CameraLand");
            jumpBtn = false;
            jumpfxstate = true;
            jumping = false;
        }
        return;
    }
    bool zoomed = player && player->zoomed;
    if (in.jumpPress && !zoomed && jumpBtn && !crouched && !prone && !belowWater && canWaterJump &&
        !climbing && now > landStartTime + antiBunnyHopFactor && (!rayTooSteep || inWater)) {
        jumpTimer = now;
        if (jumpfxstate && player) {
            PlayAtCamera(player->jumpfx.Alive());
            jumpfxstate = false;
        }
        PlayCameraClip("CameraJump");
        // Take-off speed from v = sqrt(2gh): 3 and 15 give sqrt(90), about 9.5. The horizontal
        // part comes from the last physics step.
        if (engine::Rigidbody* rb = body.Alive())
            rb->SetVelocity({velocity.x, engine::Mathf::Sqrt(2.0f * jumpSpeed * static_cast<float>(gravity)),
                             velocity.z});
        jumping = true;
    }
    // A jump held through the landing does not jump again.
    if (!in.jumpHold && now > landStartTime + antiBunnyHopFactor) jumpBtn = true;
}

}  // namespace game
