/*
 * Sets up the player's physics body and capsule, derives the camera, crouch, reach and jump values
 * from their size, and reacts to ground contacts, stairs and falls. Awake fetches the Rigidbody,
 * and Start then sizes the capsule before anything is computed from it. The collision handlers
 * measure contacts against that capsule and keep parentState, lowpos and capsuleTooSteep up to
 * date, attaching the player to moving platforms and releasing it again. Other components read the
 * results; FPSPlayer, for one, uses rayCastHeight as the reach of its use probe.
 */
#include "game/player/FPSRigidBodyWalker.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"
#include "game/player/Footsteps.h"
#include "game/player/IPlayerHud.h"
#include "game/player/InputControl.h"
#include "game/player/Movement.h"
#include "game/player/PlayerLayers.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/WorldRecenter.h"

namespace game {

// Registration and the body lookup happen here and not in Start, so both are done before this
// object's own Start needs the body.
void FPSRigidBodyWalker::Awake() {
    Locator::Add(this);
    body = GetComponent<engine::Rigidbody>();
}

void FPSRigidBodyWalker::Start() {
    myTransform = transform();
    capsule = GetComponent<engine::CapsuleCollider>();
    managerUI.Set(IPlayerHud::FromLocator());
    if (engine::Camera* cam = engine::Camera::main()) mainCameraTransform = cam->transform();
    if (engine::GameObject* cameraObj = CameraObj.Alive())
        MouseLookComponent = cameraObj->GetComponent<SmoothMouseLook>();
    FPSPlayerComponent = GetComponent<FPSPlayer>();
    InputComponent = GetComponent<InputControl>();
    FootstepsComponent = GetComponent<Footsteps>();
    WorldRecenterComponent = GetComponent<WorldRecenter>();
    MovementComponent = GetComponent<Movement>();
    if (engine::GameObject* lean = leanObj.Alive()) leanCol = lean->GetComponent<engine::CapsuleCollider>();

    if (engine::Rigidbody* rb = body.Alive()) {
        // Without the frozen rotation, contacts and slopes could tip the capsule over.
        rb->SetFreezeRotation(true);
        rb->SetUseGravity(true);
    } else {
        engine::Log::Error("FPSRigidBodyWalker: the player has no Rigidbody; it cannot move", this);
    }
    float h = 2.0f;
    if (engine::CapsuleCollider* c = capsule.Alive()) {
        c->SetHeight(2.0f);
        c->SetRadius(0.5f);
        // The radius is kept at a quarter of the height. A playerHeightMod of 0 gives height 2.0
        // and radius 0.5, and 0.4 gives 2.4 and 0.6. The height is read back into h, which stays
        // at 2.0 if there is no capsule.
        c->SetHeight(2.0f + playerHeightMod);
        c->SetRadius(c->height() / 4.0f);
        h = c->height();
        if (engine::CapsuleCollider* lean = leanCol.Alive()) lean->SetRadius(c->radius());
    } else {
        engine::Log::Error("FPSRigidBodyWalker: the player has no CapsuleCollider", this);
    }

    // Two heights are in use: H is the base for standing and crouching, h is the real capsule
    // height for distances. With playerHeightMod 0 and crouchHeightPercentage 0.5, H is 2.2, the
    // crouching capsule 1.375, the standing camera 0.924 and the crouching camera 0.462, while h
    // is 2.0 and rayCastHeight 2.6.
    float H = playerHeightMod + 2.2f;
    leanDistance = 0.375f * h;
    standingCapsuleheight = H;
    crouchingCapsuleHeight = H * crouchHeightPercentage * 1.25f;
    standingCamHeight = 0.42f * H;
    crouchingCamHeight = 0.42f * H * crouchHeightPercentage;
    capsuleCastHeight = 0.375f * h;
    rayCastHeight = 1.3f * h;
    // Taller players jump faster. With playerHeightMod 0.4 and h 2.4 the divisor is about 0.833,
    // so a jumpSpeed of 4 becomes 4.8. The field is overwritten with the result, so running this
    // twice would apply the factor twice.
    jumpSpeed = jumpSpeed / (1.0f - playerHeightMod / h);

    staminaForSprintAmt = staminaForSprint;
    sprintRegenTime = 6.0f;
    lowpos = transform()->position().y;
    // The same scheme as the player's zoomDelay: 0 for hold, 999 for toggle, and 0.4 for the mode
    // that accepts both.
    sprintDelay = sprintMode == sprintType::hold ? 0.0f : (sprintMode == sprintType::toggle ? 999.0f : 0.4f);

    // This comes last because the helper is handed the capsule, which has its final size by now.
    // The capsule may be null here.
    forwardCollision.Set(transform(), capsule.Alive());
}

engine::Vector3 FPSRigidBodyWalker::position() const { return transform()->position(); }

// The move goes through the Rigidbody when there is one, so that the physics state and the
// position agree. The transform is set directly only as a fallback.
void FPSRigidBodyWalker::SetPosition(const engine::Vector3& p) {
    if (engine::Rigidbody* rb = body.Alive())
        rb->SetPosition(p);
    else
        transform()->SetPosition(p);
}

void FPSRigidBodyWalker::SetRigidbody(engine::Rigidbody* value) { body = value; }

// Without a capsule this and CapsuleRadius return 2.0 and 0.5, the same base size that Start gives
// the capsule.
float FPSRigidBodyWalker::CapsuleHeight() const {
    engine::CapsuleCollider* c = capsule.Alive();
    return c ? c->height() : 2.0f;
}

float FPSRigidBodyWalker::CapsuleRadius() const {
    engine::CapsuleCollider* c = capsule.Alive();
    return c ? c->radius() : 0.5f;
}

// The world height of the capsule's lowest point: at height 5 with a centre offset of 0 and a
// height of 2, the result is 4. Without a capsule, half the default height is taken off.
float FPSRigidBodyWalker::CapsuleBottom() const {
    engine::CapsuleCollider* c = capsule.Alive();
    if (!c) return position().y - 1.0f;
    return position().y + c->center().y - c->height() * 0.5f;
}

bool FPSRigidBodyWalker::LookingUpWhileProne() const {
    SmoothMouseLook* look = MouseLookComponent.Alive();
    return prone && look && look->inputY > 25.0f;
}

// The sound is placed at the camera, or at the player if no camera was found, and does not occupy
// the player's own AudioSource.
void FPSRigidBodyWalker::PlayAtCamera(engine::AudioClip* clip, float volume) {
    if (!clip) return;
    engine::Vector3 at = mainCameraTransform ? mainCameraTransform->position() : position();
    engine::AudioSource::PlayClipAtPoint(clip, at, volume);
}

void FPSRigidBodyWalker::PlayCameraClip(const char* name) {
    engine::Transform* cam = mainCameraTransform.Alive();
    engine::Animation* anim = cam ? cam->gameObject()->GetComponent<engine::Animation>() : nullptr;
    if (!anim || !anim->GetState(name)) {
        missing.Error(std::string("FPSRigidBodyWalker: the main camera has no clip \"") + name + "\"", this);
        return;
    }
    // Fading to a clip that is already playing would let it carry on from where it is, so it is
    // wound back to the start first.
    if (anim->IsPlaying(name)) anim->Rewind(name);
    anim->CrossFade(name, 0.35f, engine::PlayMode::StopAll);
}

// A multiplier of zero or less turns fall damage off. fallDamageThreshold is not tested here, so
// the caller has to decide whether a fall counts.
void FPSRigidBodyWalker::CalculateFallingDamage(float fallDistance) {
    if (fallDamageMultiplier <= 0.0f) return;
    FPSPlayer* player = FPSPlayerComponent.Alive();
    if (!player) {
        missing.Error("FPSRigidBodyWalker: no FPSPlayer on the player; no fall damage", this);
        return;
    }
    // The cast drops the fraction: a multiplier of 1.5 and a fall of 7.5 give 11.25, which is
    // applied as 11.
    player->ApplyDamage(static_cast<int>(fallDamageMultiplier * fallDistance));
}

bool FPSRigidBodyWalker::StairCheck(engine::Vector3 base) {
    isStair = false;
    engine::Vector3 forward = transform()->forward();
    // A hit at stairHeight above the base means the obstacle ahead is taller than one step, so it
    // cannot be climbed as a stair.
    if (engine::Physics::Raycast(base + engine::Vector3(0.0f, stairHeight, 0.0f), forward,
                                 capsuleCastDist * 2.0f, clipMask.value))
        return false;
    // isStair reports only that the way is clear at step height. The return value also requires
    // ground within twice stairHeight below the base, so isStair can be true while the result is
    // false.
    isStair = true;
    return engine::Physics::Raycast(base, engine::Vector3::down(), stairHeight * 2.0f, clipMask.value);
}

void FPSRigidBodyWalker::StairStep() {
    if (stairStepStarted) return;
    // The flag goes up before the routine starts, so a repeat call while it is set cannot lift the
    // player a second time.
    stairStepStarted = true;
    StartRoutine("StairStep", StairStepRoutine());
}

engine::Routine FPSRigidBodyWalker::StairStepRoutine() {
    if (forwardCollision.Step()) {
        // The lift goes up and forward by the same amount in the player's own directions: a
        // stairHeight of 0.3 moves the player 0.3 up and 0.3 ahead, onto the step and not just
        // above its edge.
        engine::Vector3 lift = transform()->TransformDirection({0.0f, stairHeight, stairHeight});
        SetPosition(position() + lift);
    }
    co_return;
}

// Moving platforms carry the player: ride what is stood on.
void FPSRigidBodyWalker::OnCollisionStay(const engine::Collision& collision) {
    float bottom = CapsuleBottom();
    float radius = CapsuleRadius();
    bool any = false;
    for (const engine::ContactPoint& contact : collision.contacts) {
        // Only contacts on the rounded lower end count as ground. With the bottom at 0 and a
        // radius of 0.5, a touch at 0.6 is against the side and is skipped.
        if (contact.point.y >= bottom + radius) continue;
        float slope = engine::Vector3::Angle(contact.normal, engine::Vector3::up());
        // The player becomes a child of the platform and so moves with it. parentState keeps this
        // from being repeated on every step, and the slope limit keeps a platform's side, at about
        // 90 degrees, from catching the player.
        if (!parentState && collision.gameObject && collision.gameObject->layer == kPlatformLayer &&
            slope < 70.0f) {
            transform()->SetParent(collision.transform ? collision.transform
                                                       : collision.gameObject->transform());
            parentState = true;
        }
        // The first counted contact replaces the value from the previous call, and later ones can
        // only lower it, so lowpos ends as the lowest contact of this collision.
        lowpos = any ? engine::Mathf::Min(lowpos, contact.point.y) : contact.point.y;
        any = true;
        // This is set anew for each counted contact, so the last one decides, using lowpos as
        // found up to that point.
        capsuleTooSteep = slope > static_cast<float>(slopeLimit) && !inWater && lowpos < bottom - 0.2f;
    }
}

void FPSRigidBodyWalker::OnCollisionExit(const engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->layer == kPlatformLayer) {
        WorldRecenter* recenter = WorldRecenterComponent.Alive();
        engine::GameObject* root = mainObj.Alive();
        // Off the platform the player goes back under mainObj, or to the top of the scene if that
        // object is gone or the recenter component has removed the prefab root.
        if ((recenter && recenter->removePrefabRoot) || !root)
            transform()->SetParent(nullptr);
        else
            transform()->SetParent(root->transform());
    }
    // These resets follow the end of contact with any object, not just a platform. If the player
    // still touches something else, the next OnCollisionStay sets parentState, capsuleTooSteep and
    // lowpos again from the contacts that remain.
    parentState = false;
    inWater = false;
    capsuleTooSteep = false;
    lowpos = position().y;
}

// Binds the tunable fields and StairStep to their names. The jumpSpeed set through here is the
// value before Start scales it for the player's height.
void FPSRigidBodyWalker::Describe(engine::TypeBuilder<FPSRigidBodyWalker>& t) {
    t.Field("walkSpeed", &FPSRigidBodyWalker::walkSpeed)
        .Field("m_SlowWalkSpeed", &FPSRigidBodyWalker::m_SlowWalkSpeed)
        .Field("sprintSpeed", &FPSRigidBodyWalker::sprintSpeed)
        .Field("swimSpeed", &FPSRigidBodyWalker::swimSpeed)
        .Field("climbSpeed", &FPSRigidBodyWalker::climbSpeed)
        .Field("jumpSpeed", &FPSRigidBodyWalker::jumpSpeed)
        .Field("gravity", &FPSRigidBodyWalker::gravity)
        .Field("slopeLimit", &FPSRigidBodyWalker::slopeLimit)
        .Field("stairHeight", &FPSRigidBodyWalker::stairHeight)
        .Field("sprintMode", &FPSRigidBodyWalker::sprintMode)
        .Field("sprintRegenWait", &FPSRigidBodyWalker::sprintRegenWait)
        .Field("staminaForSprint", &FPSRigidBodyWalker::staminaForSprint)
        .Field("catchBreathSound", &FPSRigidBodyWalker::catchBreathSound)
        .Field("allowProne", &FPSRigidBodyWalker::allowProne)
        .Field("allowLeaning", &FPSRigidBodyWalker::allowLeaning)
        .Field("leanObj", &FPSRigidBodyWalker::leanObj)
        .Field("lowerGunForClimb", &FPSRigidBodyWalker::lowerGunForClimb)
        .Field("lowerGunForSwim", &FPSRigidBodyWalker::lowerGunForSwim)
        .Field("lowerGunForHold", &FPSRigidBodyWalker::lowerGunForHold)
        .Field("holdBreathDuration", &FPSRigidBodyWalker::holdBreathDuration)
        .Field("drownDamage", &FPSRigidBodyWalker::drownDamage)
        .Field("InputLerpSpeed", &FPSRigidBodyWalker::InputLerpSpeed)
        .Field("diagonalStrafeAmt", &FPSRigidBodyWalker::diagonalStrafeAmt)
        .Field("backwardSpeedPercentage", &FPSRigidBodyWalker::backwardSpeedPercentage)
        .Field("crouchSpeedPercentage", &FPSRigidBodyWalker::crouchSpeedPercentage)
        .Field("proneSpeedPercentage", &FPSRigidBodyWalker::proneSpeedPercentage)
        .Field("strafeSpeedPercentage", &FPSRigidBodyWalker::strafeSpeedPercentage)
        .Field("zoomSpeedPercentage", &FPSRigidBodyWalker::zoomSpeedPercentage)
        .Field("proneCamHeight", &FPSRigidBodyWalker::proneCamHeight)
        .Field("playerHeightMod", &FPSRigidBodyWalker::playerHeightMod)
        .Field("crouchHeightPercentage", &FPSRigidBodyWalker::crouchHeightPercentage)
        .Field("fallDamageThreshold", &FPSRigidBodyWalker::fallDamageThreshold)
        .Field("fallDamageMultiplier", &FPSRigidBodyWalker::fallDamageMultiplier)
        .Field("antiBunnyHopFactor", &FPSRigidBodyWalker::antiBunnyHopFactor)
        .Field("clipMask", &FPSRigidBodyWalker::clipMask)
        .Field("mainObj", &FPSRigidBodyWalker::mainObj)
        .Field("weaponObj", &FPSRigidBodyWalker::weaponObj)
        .Field("CameraObj", &FPSRigidBodyWalker::CameraObj)
        .Field("landfx", &FPSRigidBodyWalker::landfx)
        .Field("agent", &FPSRigidBodyWalker::agent)
        .Field("forwardCollision", &FPSRigidBodyWalker::forwardCollision)
        .Method("StairStep", &FPSRigidBodyWalker::StairStep)
        .ExecutionOrder(-90);
}

}  // namespace game
