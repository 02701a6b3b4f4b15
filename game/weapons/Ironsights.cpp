/*
 * Moves the held gun, the field of view and the camera bob between the hip and the aiming pose.
 * Each frame Smooth first eases the current values toward their goals, then Posture places the gun
 * and sets new goals, so a goal takes effect one frame later. Posture chooses running, walking or
 * idle values and passes them to either AimPose or HipPose. These two also move the bob amounts,
 * which HandOver writes to the camera's bob components.
 */
#include "game/weapons/Ironsights.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HorizontalBob.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VerticalBob.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

namespace game {

void Ironsights::Describe(engine::TypeBuilder<Ironsights>& t) {
    t.Field("playerObj", &Ironsights::playerObj)
        .Field("weaponObj", &Ironsights::weaponObj)
        .Field("CameraObj", &Ironsights::CameraObj)
        .Field("WeapCameraObj", &Ironsights::WeapCameraObj)
        .Field("AimingSmoothMouseLookComponent", &Ironsights::AimingSmoothMouseLookComponent)
        .Field("zoomMode", &Ironsights::zoomMode)
        .Field("zoomSensitivity", &Ironsights::zoomSensitivity)
        .Field("sightsUpSnd", &Ironsights::sightsUpSnd)
        .Field("sightsDownSnd", &Ironsights::sightsDownSnd)
        .Field("defaultFov", &Ironsights::defaultFov)
        .Field("sprintFov", &Ironsights::sprintFov)
        .Field("weaponCamFovDiff", &Ironsights::weaponCamFovDiff)
        .Field("sprintStrafeRoll", &Ironsights::sprintStrafeRoll)
        .Field("walkStrafeRoll", &Ironsights::walkStrafeRoll)
        .Field("cameraIdleBob", &Ironsights::cameraIdleBob)
        .Field("cameraSwimBob", &Ironsights::cameraSwimBob)
        .Field("gunup", &Ironsights::gunup)
        .Field("WalkHorizontalBobAmount", &Ironsights::WalkHorizontalBobAmount)
        .Field("WalkVerticalBobAmount", &Ironsights::WalkVerticalBobAmount)
        .Field("WalkBobPitchAmount", &Ironsights::WalkBobPitchAmount)
        .Field("WalkBobRollAmount", &Ironsights::WalkBobRollAmount)
        .Field("WalkBobYawAmount", &Ironsights::WalkBobYawAmount)
        .Field("WalkBobSpeed", &Ironsights::WalkBobSpeed)
        .Field("CrouchHorizontalBobAmount", &Ironsights::CrouchHorizontalBobAmount)
        .Field("CrouchVerticalBobAmount", &Ironsights::CrouchVerticalBobAmount)
        .Field("CrouchBobPitchAmount", &Ironsights::CrouchBobPitchAmount)
        .Field("CrouchBobRollAmount", &Ironsights::CrouchBobRollAmount)
        .Field("CrouchBobYawAmount", &Ironsights::CrouchBobYawAmount)
        .Field("CrouchBobSpeed", &Ironsights::CrouchBobSpeed)
        .Field("ProneHorizontalBobAmount", &Ironsights::ProneHorizontalBobAmount)
        .Field("ProneVerticalBobAmount", &Ironsights::ProneVerticalBobAmount)
        .Field("ProneBobPitchAmount", &Ironsights::ProneBobPitchAmount)
        .Field("ProneBobRollAmount", &Ironsights::ProneBobRollAmount)
        .Field("ProneBobYawAmount", &Ironsights::ProneBobYawAmount)
        .Field("ProneBobSpeed", &Ironsights::ProneBobSpeed)
        .Field("ZoomHorizontalBobAmount", &Ironsights::ZoomHorizontalBobAmount)
        .Field("ZoomVerticalBobAmount", &Ironsights::ZoomVerticalBobAmount)
        .Field("ZoomBobPitchAmount", &Ironsights::ZoomBobPitchAmount)
        .Field("ZoomBobRollAmount", &Ironsights::ZoomBobRollAmount)
        .Field("ZoomBobYawAmount", &Ironsights::ZoomBobYawAmount)
        .Field("ZoomBobSpeed", &Ironsights::ZoomBobSpeed)
        .Field("SprintHorizontalBobAmount", &Ironsights::SprintHorizontalBobAmount)
        .Field("SprintVerticalBobAmount", &Ironsights::SprintVerticalBobAmount)
        .Field("SprintBobPitchAmount", &Ironsights::SprintBobPitchAmount)
        .Field("SprintBobRollAmount", &Ironsights::SprintBobRollAmount)
        .Field("SprintBobYawAmount", &Ironsights::SprintBobYawAmount)
        .Field("SprintBobSpeed", &Ironsights::SprintBobSpeed);
}

// The order matters: the walker supplies a missing camera object, the camera object supplies the
// look and bob components, and the player supplies a missing weapon object. Without playerObj the
// components are looked for on this object.
void Ironsights::Start() {
    if (engine::Camera* cam = engine::Camera::main()) mainCamTransform = cam->transform();
    engine::GameObject* body = playerObj.Alive() ? playerObj.Alive() : gameObject();
    FPSWalker = body->GetComponent<FPSRigidBodyWalker>();
    FPSPlayerComponent = body->GetComponent<FPSPlayer>();
    InputComponent = body->GetComponent<InputControl>();
    FPSRigidBodyWalker* walker = FPSWalker.Alive();
    if (!CameraObj && walker) CameraObj = walker->CameraObj;
    if (engine::GameObject* cam = CameraObj.Alive()) {
        SmoothMouseLookComponent = cam->GetComponent<SmoothMouseLook>();
        VerticalBobComponent = cam->GetComponent<VerticalBob>();
        HorizontalBobComponent = cam->GetComponent<HorizontalBob>();
    }
    FPSPlayer* p = FPSPlayerComponent.Alive();
    if (!weaponObj && p) weaponObj = p->weaponObj;
    if (engine::GameObject* w = weaponObj.Alive()) PlayerWeaponsComponent = w->GetComponentInChildren<PlayerWeapons>();
}

void Ironsights::Update() {
    float dt = engine::Time::deltaTime();
    // Posture divides by dt, so a frame of zero length must not get through.
    if (engine::Time::timeScale() <= 0.0f || dt <= 0.0f) return;
    Weapon* g = weapon.Alive();
    if (!g) return;
    FPSRigidBodyWalker* w = FPSWalker.Alive();
    FPSPlayer* p = FPSPlayerComponent.Alive();
    if (!w || !p) {
        missing.Error("Ironsights: the player or its walker is missing", this);
        return;
    }
    Smooth(dt);
    Posture(*w, *p, *g, dt);
}

void Ironsights::Smooth(float dt) {
    constexpr float inf = engine::Mathf::Infinity;
    newPosX = engine::Mathf::SmoothDamp(newPosX, nextPosX, dampVel.x, yDampSpeed, inf, dt);
    newPosY = engine::Mathf::SmoothDamp(newPosY, nextPosY, dampVel.y, yDampSpeed, inf, dt);
    newPosZ = engine::Mathf::SmoothDamp(newPosZ, nextPosZ, dampVel.z, zDampSpeed, inf, dt);
    // The recoil has its own smoothing time and is kept apart from newPosZ, so a kick does not
    // disturb the easing between poses.
    zPosRec = engine::Mathf::SmoothDamp(zPosRec, zPosRecNext, recZDamp, 0.25f, inf, dt);
    engine::Transform* cam = mainCamTransform.Alive();
    auto* main = cam ? cam->gameObject()->GetComponent<engine::Camera>() : nullptr;
    // The gun position is already smoothed at this point, so a missing camera stops just the field
    // of view.
    if (!main) {
        missing.Error("Ironsights: no main camera; the field of view stays", this);
        return;
    }
    // Starts from the camera's present value, not from newFov, so a change made elsewhere is eased
    // on from where it stands.
    newFov = engine::Mathf::SmoothDamp(main->fieldOfView, nextFov, dampFOV, FovSmoothSpeed, inf, dt);
    // The weapon camera takes the main camera's value of the previous frame.
    if (engine::GameObject* weapCam = WeapCameraObj.Alive())
        if (auto* c = weapCam->GetComponent<engine::Camera>()) c->fieldOfView = main->fieldOfView - weaponCamFovDiff;
    main->fieldOfView = newFov;
}

void Ironsights::Posture(FPSRigidBodyWalker& w, FPSPlayer& p, Weapon& g, float dt) {
    float now = engine::Time::time();
    bool isGun = !g.IsMelee();
    bool fullHeight = w.midPos >= w.standingCamHeight;
    // With a standing height of 1.0, a camera under 0.85 counts as low; from 0.85 up to 1.0 it is
    // neither low nor at full height unless crouched.
    bool low = w.crouched || w.midPos < 0.85f * w.standingCamHeight;

    // The kick is the goal for 0.1 s after a shot and then 0, which makes the gun go back and
    // return.
    zPosRecNext = now < g.shootStartTime + 0.1f ? (p.zoomed ? g.kickBackAmtZoom : g.kickBackAmtUnzoom) : 0.0f;

    if (w.moving) {
        idleX = idleY = 0.0f;
        // Falling 0.75 or more, or zooming, rules out a run. Otherwise it is either a sprint at
        // full height with proneRisen set, or, while proneRisen is still unset and no reload runs,
        // moving prone or with sprint active. Crawling therefore takes this branch as well.
        bool run = w.fallingDistance < 0.75f && !p.zoomed &&
                   ((w.sprintActive && !w.crouched && !w.cancelSprint && fullHeight && w.proneRisen) ||
                    (!reloading && !w.proneRisen && !w.crouched && (w.prone || w.sprintActive)));
        if (run) {
            // A divisor for the gun's bob: a larger value means less movement. With a weapon
            // amount of 2, 128 gives 1/64 of the camera's bob change and 216 gives 1/108.
            sprintBob = 128.0f;
            // A cancelled sprint, a reload or a jump keeps the running bob but takes the normal
            // field of view and drops the sprint pose.
            if (!w.cancelSprint && !reloading && !w.jumping && w.fallingDistance < 0.75f) {
                nextFov = w.inputY != 0.0f && !w.prone ? sprintFov : defaultFov;
                weaponSprintXPositionAmt =
                    engine::Mathf::MoveTowards(weaponSprintXPositionAmt, g.weaponSprintPosition.x, 16.0f * dt);
                horizontalGunPosAmt = weaponSprintXPositionAmt + g.weaponNormalPosition.x;
                gunRunSide = 2.0f;
                // From 1 this takes (1.4 - 1) / 0.25 = 1.6 s, so the vertical bob builds up during
                // a sprint. The last step may end slightly above 1.4.
                if (gunRunUp < 1.4f) gunRunUp += 0.25f * dt;
                bobMove = gunup + g.weaponSprintPosition.y;
            } else {
                gunRunSide = gunRunUp = 1.0f;
                nextFov = defaultFov;
                bobMove = -0.01f;
                if (!w.prone) switchMove = 0.0f;
            }
        } else {
            gunRunSide = gunRunUp = 1.0f;
            // Walks the sprint offset back to 0, so the gun does not jump sideways when a sprint
            // ends.
            weaponSprintXPositionAmt = engine::Mathf::MoveTowards(weaponSprintXPositionAmt, 0.0f, 16.0f * dt);
            horizontalGunPosAmt = weaponSprintXPositionAmt + g.weaponNormalPosition.x;
            nextFov = defaultFov;
            // Tested before zoom: a reload while zoomed takes the reload values.
            if (reloading) {
                sprintBob = 216.0f;
                bobMove = sideMove = 0.0f;
            } else if (p.zoomed && isGun) {
                sprintBob = 96.0f;
                // sideMove keeps its last value here; AimPose does not read it.
                bobMove = 0.0f;
            } else {
                sprintBob = 216.0f;
                bobMove = low ? -0.01f : -0.005f;
                sideMove = low ? -0.0125f : 0.0f;
            }
        }
    } else {
        nextFov = defaultFov;
        // The sprint offset leaves the goal at once when the player stops; what is stored of it is
        // added again when he moves on.
        horizontalGunPosAmt = g.weaponNormalPosition.x;
        if (weaponSprintXPositionAmt > 0.0f) weaponSprintXPositionAmt -= 0.25f * dt;
        sprintBob = 96.0f;
        bool lowered = !reloading && !p.zoomed && low;
        bobMove = lowered ? -0.005f : 0.0f;
        sideMove = lowered ? -0.0125f : 0.0f;
        // Divides the idle sway: sin / 800 stays within 0.00125 units, sin / 400 within 0.0025.
        // Zoom is tested before swimming, so aiming in water uses the steadier aiming value.
        float d = 800.0f;
        if (p.zoomed && isGun)
            d = engine::SceneManager::GetActiveScene().name().find("Sniper") != std::string::npos ? 100000.0f : 4800.0f;
        else if (w.swimming)
            d = 400.0f;
        // The two axes run at different rates, about 5.0 s and 4.2 s per cycle, so the gun wanders
        // in a loop and not along a line.
        idleX = std::sin(1.25f * now) / d;
        idleY = std::sin(1.5f * now) / d;
    }

    HorizontalBob* hb = HorizontalBobComponent.Alive();
    VerticalBob* vb = VerticalBobComponent.Alive();
    // Reverses the gun's bob in both axes while the horizontal wave is exactly 0; without a
    // horizontal bob component the direction is 1.
    bobDir = hb && hb->waveslice == 0.0f ? -1.0f : 1.0f;
    float amountX = w.canRun ? g.sprintBobAmountX : g.walkBobAmountX;
    float amountY = w.canRun ? g.sprintBobAmountY : g.walkBobAmountY;
    // A weapon without bob (amount 0) gets none, not a division by zero.
    sprintBobAmtX = amountX != 0.0f ? sprintBob / amountX : engine::Mathf::Infinity;
    sprintBobAmtY = amountY != 0.0f ? sprintBob / amountY : engine::Mathf::Infinity;
    // Crawling enlarges the bob in HipPose alone; AimPose leaves these factors out.
    bool crawl = w.allowProne && w.midPos <= w.crouchingCamHeight && w.prone && w.moving;
    proneSwayX = crawl ? (g.PistolSprintAnim ? 1.5f : 3.5f) : 1.0f;
    proneSwayY = crawl ? (g.PistolSprintAnim ? 2.5f : 4.5f) : 1.0f;
    // The recoil is added after smoothing, so it never enters newPosZ and cannot build up there.
    tempGunPos = engine::Vector3(newPosX, newPosY, newPosZ + zPosRec);
    if (engine::GameObject* held = gun.Alive()) held->transform()->SetLocalPosition(tempGunPos);
    jumpmove = 0.0f;
    // At the hip the gun rises for the first 0.175 s after airTime and then sinks; while zoomed it
    // gets one small drop.
    if (w.jumping || w.fallingDistance > 1.25f)
        jumpmove = p.zoomed ? -0.01f : (now < w.airTime + 0.175f ? 0.015f : -0.025f);

    // Must be set before AimAllowed, which compares it with 0.35.
    gunAnimTime = RunClipTime(w, g);
    // At 60 frames a second this is 0.12 × 60 = 7.2, at 30 it is 3.6. HandOver scales the bob
    // amounts by dt × 100, so for equal frame times the two factors multiply to 12 at any rate.
    float k = 0.12f / dt;
    // A missing bob component adds 0, the same as a weapon without bob.
    float bx = hb && std::isfinite(sprintBobAmtX) ? hb->translateChange / sprintBobAmtX : 0.0f;
    float by = vb && std::isfinite(sprintBobAmtY) ? vb->translateChange / sprintBobAmtY : 0.0f;
    if (AimAllowed(p, g))
        AimPose(w, g, k, bx, by, dt);
    else
        HipPose(w, p, g, k, bx, by, dt);
}

// Returns 0 without an animation component or the clip, which lets AimAllowed's clip test pass.
// The clip is looked up on gunObj, or on the weapon itself when there is none.
float Ironsights::RunClipTime(const FPSRigidBodyWalker& w, const Weapon& g) const {
    engine::GameObject* held = gunObj.Alive() ? gunObj.Alive() : g.gameObject();
    auto* anim = held->GetComponent<engine::Animation>();
    engine::AnimationState* s =
        anim ? anim->GetState(g.PistolSprintAnim && w.canRun ? "PistolSprinting" : "RifleSprinting") : nullptr;
    return s ? s->normalizedTime() : 0.0f;
}

bool Ironsights::AimAllowed(FPSPlayer& p, Weapon& g) const {
    float now = engine::Time::time();
    PlayerWeapons* holder = PlayerWeaponsComponent.Alive();
    // Without a holder the switch counts as long past, so a readyTime below 10 never delays
    // aiming.
    float switchTime = holder ? holder->switchTime : -10.0f;
    WeaponID current = holder ? holder->currentWeaponID : g.id;
    return p.zoomed && now > switchTime + g.readyTime && !reloading && gunAnimTime < 0.35f && !g.IsMelee() &&
           current != WeaponID::Unarmed && now > g.reloadLastStartTime + g.reloadLastTime;
}

void Ironsights::AimPose(FPSRigidBodyWalker& w, Weapon& g, float k, float bx, float by, float dt) {
    // Replaces the field of view Posture chose; HipPose leaves that choice in place.
    nextFov = g.fov();
    FovSmoothSpeed = 0.09f;
    yDampSpeed = 0.09f;
    zDampSpeed = 0.15f;
    // Sway counts for two thirds while aiming: a side of 0.03 moves the gun 0.02 here and 0.03 at
    // the hip.
    nextPosX = idleX + g.weaponZoomPosition.x + side / 1.5f + bobDir * gunRunSide * k * bx;
    nextPosY = jumpmove + jumpAmt + climbMove + switchMove + bobMove + idleY + g.weaponZoomPosition.y + raise / 1.5f +
               bobDir * gunRunUp * k * by;
    nextPosZ = g.weaponZoomPosition.z;
    w.zoomSpeed = true;
    // zoomSfxState is a latch shared with HipPose: each pose plays its sound on entry and flips
    // the latch, so neither sound repeats every frame.
    if (zoomSfxState && !g.unarmed) {
        PlayAt(sightsUpSnd.Alive());
        zoomSfxState = false;
    }
    SetSensitivity(true);
    Approach({ZoomHorizontalBobAmount, ZoomVerticalBobAmount, ZoomBobPitchAmount, ZoomBobRollAmount, ZoomBobYawAmount},
             true, dt);
    if (w.swimming)
        SetSpeeds(ZoomBobSpeed * 0.5f, ZoomBobSpeed * 0.25f);
    else
        SetSpeeds(ZoomBobSpeed, ZoomBobSpeed * 0.5f);
    HandOver(true, dt);
}

void Ironsights::HipPose(FPSRigidBodyWalker& w, FPSPlayer& p, Weapon& g, float k, float bx, float by, float dt) {
    PlayerWeapons* holder = PlayerWeaponsComponent.Alive();
    FovSmoothSpeed = 0.18f;
    // A weapon switch eases the gun a little more slowly.
    yDampSpeed = holder && holder->switching ? 0.2f : 0.18f;
    zDampSpeed = 0.1f;
    nextPosX = side + idleX + sideMove + horizontalGunPosAmt + w.leanAmt / 60.0f +
               bobDir * gunRunSide * k * bx * proneSwayX;
    // The normal pose's z is its height here, as the weapon assets were tuned with it.
    nextPosY = raise + idleY + bobMove + climbMove + switchMove + jumpAmt + jumpmove + g.weaponNormalPosition.z +
               bobDir * gunRunUp * k * by * proneSwayY;
    nextPosZ = g.weaponNormalPosition.z;
    w.zoomSpeed = false;
    // Melee and unarmed weapons leave the latch alone, so the lowering sound waits for a gun.
    if (!zoomSfxState && !g.IsMelee() && !g.unarmed) {
        PlayAt(sightsDownSnd.Alive());
        zoomSfxState = true;
    }
    SetSensitivity(false);

    InputControl* in = InputComponent.Alive();
    bool fireHeld = in && in->fireHold;
    bool fullHeight = w.midPos >= w.standingCamHeight;
    // Strafing still counts as a sprint when forward or backward input dominates: with inputX at
    // 0.5, an inputY of 0.8 passes and 0.7 does not. Held fire brings the gun out of the sprint
    // pose.
    if (w.sprintActive && w.inputY != 0.0f && (w.inputX == 0.0f || std::abs(w.inputY) >= 0.75f) && !w.cancelSprint &&
        !w.crouched && !w.prone && fullHeight && !p.zoomed && !fireHeld) {
        if (w.grounded)
            Approach({SprintHorizontalBobAmount, SprintVerticalBobAmount, SprintBobPitchAmount, SprintBobRollAmount,
                      SprintBobYawAmount},
                     false, dt);
        else
            Decay(dt);
        SetSpeeds(SprintBobSpeed, SprintBobSpeed * 0.5f);
        HandOver(true, dt);
        // Overrides the normal depth set above. The return that follows keeps the walking rows and
        // their swapped hand-over from undoing the sprint values.
        nextPosZ = g.weaponSprintPosition.z;
        return;
    }
    // In the air the amounts fade while the bob speeds keep their last values.
    if (!w.grounded) {
        Decay(dt);
    } else if (w.crouched) {
        Approach({CrouchHorizontalBobAmount, CrouchVerticalBobAmount, CrouchBobPitchAmount, CrouchBobRollAmount,
                  CrouchBobYawAmount},
                 false, dt);
        SetSpeeds(CrouchBobSpeed, CrouchBobSpeed * 0.5f);
    } else if (w.prone) {
        Approach({ProneHorizontalBobAmount, ProneVerticalBobAmount, ProneBobPitchAmount, ProneBobRollAmount,
                  ProneBobYawAmount},
                 false, dt);
        SetSpeeds(ProneBobSpeed, ProneBobSpeed * 0.5f);
        // Input beyond 0.15 on either axis pushes the gun forward while crawling; smaller input
        // counts as lying still.
        nextPosZ = std::abs(w.inputX) > 0.15f || std::abs(w.inputY) > 0.15f ? 0.02f : 0.0f;
    } else if (fullHeight) {
        // Swimming doubles the roll and halves both speeds.
        float roll = w.swimming ? WalkBobRollAmount * 2.0f : WalkBobRollAmount;
        Approach({WalkHorizontalBobAmount, WalkVerticalBobAmount, WalkBobPitchAmount, roll, WalkBobYawAmount}, false,
                 dt);
        if (w.swimming)
            SetSpeeds(WalkBobSpeed * 0.5f, WalkBobSpeed * 0.25f);
        else
            SetSpeeds(WalkBobSpeed, WalkBobSpeed * 0.5f);
    }
    HandOver(false, dt);
}

// Each test comes before its subtraction, so an amount can end a little below 0 and then stays:
// with dt 0.02, a pitch of 0.03 loses 0.04 and rests at -0.01.
void Ironsights::Decay(float dt) {
    if (HBamt > 0.0f) HBamt -= dt;
    if (GBamt > 0.0f) GBamt -= dt;
    if (HPamt > 0.0f) HPamt -= 2.0f * dt;
    if (HRamt > 0.0f) HRamt -= 2.0f * dt;
    if (HYamt > 0.0f) HYamt -= 2.0f * dt;
}

void Ironsights::Approach(const BobRow& target, bool lowerFirst, float dt) {
    // Not clamped at the target: the amounts hover around it by one step.
    auto step = [&](float& value, float goal, float rate) {
        // The order decides on which side a value settles. With goal 1 and a step of 0.01, 0.994
        // rises to 1.004; lowering first then takes it to 0.994 and back to 1.004 within each
        // frame. Raising first ends each frame at 0.994 instead.
        if (lowerFirst) {
            if (value > goal) value -= rate * dt;
            if (value < goal) value += rate * dt;
        } else {
            if (value < goal) value += rate * dt;
            if (value > goal) value -= rate * dt;
        }
    };
    step(GBamt, target.horizontal, 0.5f);
    step(HBamt, target.vertical, 0.5f);
    step(HPamt, target.pitch, 0.75f);
    step(HRamt, target.roll, 0.75f);
    step(HYamt, target.yaw, 0.75f);
}

// Callers pass a horizontal speed of half the vertical one; keep that ratio when adding a posture.
void Ironsights::SetSpeeds(float vertical, float horizontal) {
    if (VerticalBob* vb = VerticalBobComponent.Alive()) vb->bobbingSpeed = vertical;
    if (HorizontalBob* hb = HorizontalBobComponent.Alive()) hb->bobbingSpeed = horizontal;
}

// When straight is false the two amounts change places: the vertical bob gets GBamt, which
// Approach moves toward the row's horizontal amount, and the horizontal bob gets HBamt. Aiming and
// sprinting pass true, the other postures false.
void Ironsights::HandOver(bool straight, float dt) {
    // The amounts are scaled to the frame length: 1 at 100 frames a second, 2 at 50.
    float f = dt * 100.0f;
    VerticalBob* vb = VerticalBobComponent.Alive();
    HorizontalBob* hb = HorizontalBobComponent.Alive();
    if (vb) {
        vb->rollingAmount = HRamt * f;
        vb->yawingAmount = HYamt * f;
        vb->pitchingAmount = HPamt * f;
        vb->bobbingAmount = (straight ? HBamt : GBamt) * f;
    }
    if (hb) hb->bobbingAmount = (straight ? GBamt : HBamt) * f;
}

// Runs every frame, so it starts from the unchanged base sensitivity; scaling sensitivityAmt
// itself would shrink it again each frame. A base of 4 with zoomSensitivity 0.5 stays at 2 while
// aiming.
void Ironsights::SetSensitivity(bool aiming) {
    for (SmoothMouseLook* look : {SmoothMouseLookComponent.Alive(), AimingSmoothMouseLookComponent.Alive()})
        if (look) look->sensitivityAmt = aiming ? look->sensitivity * zoomSensitivity : look->sensitivity;
}

// Without a clip or a main camera nothing plays, yet the callers flip their latch all the same.
void Ironsights::PlayAt(engine::AudioClip* clip) {
    engine::Transform* cam = mainCamTransform.Alive();
    if (clip && cam) engine::AudioSource::PlayClipAtPoint(clip, cam->position());
}

}  // namespace game
