/*
 * LateUpdate works in a fixed order: it moves the camera to the player, eases the local rotation
 * back to rest, adds the bob, kick, lean and strafe angles, then runs the landing dip. Start must
 * have cached the player's components first. Other code feeds it through fields such as
 * dampOriginX and bobAngles, and it passes the dip on to the Ironsights as jumpAmt. The smoothed
 * position in tempLerpPos carries over between frames, so recentering and Respawn overwrite it to
 * keep the camera from gliding across the jump.
 */
#include "game/player/CameraKick.h"

#include "engine/anim/Animation.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/WorldRecenter.h"
#include "game/weapons/Ironsights.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void CameraKick::Awake() { Locator::Add(this); }

void CameraKick::Start() {
    engine::GameObject* player = playerObj.Alive();
    if (player) {
        playerObjTransform = player->transform();
        FPSWalkerComponent = player->GetComponent<FPSRigidBodyWalker>();
        IronsightsComponent = player->GetComponent<Ironsights>();
        FPSPlayerComponent = player->GetComponent<FPSPlayer>();
        WorldRecenterComponent = player->GetComponent<WorldRecenter>();
    } else {
        missing.Error("CameraKick: playerObj is not set; the camera does not follow the player", this);
    }
    engine::Camera* cam = engine::Camera::main();
    mainCameraTransform = cam ? cam->transform() : transform();
    engine::Transform* parent = mainCameraTransform->parent();
    spawnPointParent = parent ? parent->position() : mainCameraTransform->position();
    spawnRotation = transform()->rotation();
}

void CameraKick::MoveCameraTo(const Vector3& p) {
    engine::Transform* cam = mainCameraTransform.Alive();
    if (!cam) return;
    if (engine::Transform* parent = cam->parent()) parent->SetPosition(p);
    // Moving the parent carries the camera along, so the camera is placed afterwards and both end
    // up at p.
    cam->SetPosition(p);
}

void CameraKick::LateUpdate() {
    float ts = engine::Time::timeScale();
    float dt = engine::Time::deltaTime();
    // On a paused or zero-length frame nothing moves, and the division by ts below stays defined.
    if (ts <= 0.0f || dt <= 0.0f) return;
    engine::Transform* player = playerObjTransform.Alive();
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    if (!player || !walker) {
        missing.Error("CameraKick: the player object needs a walker", this);
        return;
    }
    float now = engine::Time::time();

    auto* anim = GetComponent<engine::Animation>();
    // Cleared when no clip plays, or the last clip's amounts would go on turning the camera.
    if (!anim || !anim->isPlaying()) CameraYawAmt = CameraPitchAmt = CameraRollAmt = 0.0f;

    WorldRecenter* recenter = WorldRecenterComponent.Alive();
    if (recenter && now < recenter->worldRecenterTime + 0.3f / ts) {
        // Right after a recentering the camera sits on the player without smoothing.
        tempLerpPos = targetPos = player->position();
    } else {
        engine::Transform* parent = player->parent();
        engine::GameObject* root = walker->mainObj.Alive();
        bool removeRoot = recenter && recenter->removePrefabRoot;
        // The player counts as attached when it has no parent and the prefab root is removed, or
        // when it still sits under mainObj. Under another parent the smoothing time heads for
        // 0.025, a tighter follow.
        bool attached = (removeRoot && !parent) || (!removeRoot && root && parent == root->transform());
        // The smoothing time changes by at most dt per frame: going from 0.025 to 0.075 takes 0.05
        // seconds, so the follow does not jerk.
        lerpSpeedAmt = Mathf::MoveTowards(lerpSpeedAmt, attached ? camSmoothSpeed : 0.025f, dt);
        targetPos = player->position() + player->right() * walker->leanPos;
        tempLerpPos = Vector3::SmoothDamp(tempLerpPos, targetPos, dampVel, lerpSpeedAmt, Mathf::Infinity, dt);
    }
    // The bob is added after the smoothing and not stored in tempLerpPos, so it is neither damped
    // nor accumulated.
    MoveCameraTo(tempLerpPos + player->right() * dampOriginX + Vector3(0.0f, dampOriginY, 0.0f));

    // At 60 frames per second the Slerp below covers about 53% of the way to rest per frame in the
    // level's first second, and about 7% afterwards.
    returnSpeed = engine::Time::timeSinceLevelLoad() < 1.0f ? 32.0f : 4.0f;
    Ironsights* sights = IronsightsComponent.Alive();
    if (sights) strafeRollAmt = walker->sprintActive ? sights->sprintStrafeRoll : sights->walkStrafeRoll;

    engine::Transform* self = transform();
    self->SetLocalRotation(
        engine::Quaternion::Slerp(self->localRotation(), engine::Quaternion::identity(), dt * returnSpeed));
    if (engine::Transform* cam = mainCameraTransform.Alive()) {
        Vector3 e = cam->localEulerAngles();
        // These amounts add to what the Slerp left of the last frame's angles. Lean and strafe are
        // scaled by the same dt * returnSpeed as the Slerp, so a steady lean settles at a roll of
        // about -3 * leanAmt instead of growing.
        cam->SetLocalEulerAngles(
            {e.x - bobAngles.x + CameraPitchAmt * dt * 75.0f, e.y + bobAngles.y + CameraYawAmt * dt * 75.0f,
             e.z - bobAngles.z + CameraRollAmt * dt * 75.0f - 3.0f * walker->leanAmt * dt * returnSpeed -
                 walker->inputX * strafeRollAmt * dt * returnSpeed});
    }
    UpdateLandingDip(dt);
}

// Uses the walker unchecked: the caller, LateUpdate, has already returned if there is none.
void CameraKick::UpdateLandingDip(float dt) {
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    float now = engine::Time::time();
    landElapsedTime = now - landStartTime;
    if (walker->fallingDistance < 1.25f && !walker->jumping) {
        if (!landState) {
            landStartTime = now;
            landState = true;
        }
    } else if (landState && landElapsedTime >= landTime) {
        // Re-armed in the air, and not before the current dip has run out, so a hop that ends
        // during a dip does not restart it.
        landState = false;
    }
    // The value falls for the first half of landTime, rises for the second, and is then set to 0
    // to drop any remainder. With landTime 0.35 and landAmt 20 it falls by about 3.5, so gunDown
    // reaches about -0.036, or half that when zoomed.
    if (landElapsedTime < landTime) {
        if (landElapsedTime <= landTime / 2.0f)
            landValue -= landAmt * dt;
        else
            landValue += landAmt * dt;
    } else {
        landValue = 0.0f;
    }
    FPSPlayer* player = FPSPlayerComponent.Alive();
    gunDown = landValue / (player && player->zoomed ? 192.0f : 96.0f);
    if (Ironsights* sights = IronsightsComponent.Alive()) sights->jumpAmt = gunDown;
}

void CameraKick::Respawn() {
    FPSRigidBodyWalker* walker = Locator::Get<FPSRigidBodyWalker>();
    // Without a walker the eye height is 0 and the camera goes to the recorded point itself.
    float eye = walker ? walker->standingCamHeight : 0.0f;
    Vector3 p = spawnPointParent + Vector3::up() * eye;
    MoveCameraTo(p);
    if (engine::Transform* cam = mainCameraTransform.Alive()) cam->SetRotation(spawnRotation);
    tempLerpPos = targetPos = p;
}

void CameraKick::Describe(engine::TypeBuilder<CameraKick>& t) {
    t.Field("playerObj", &CameraKick::playerObj)
        .Field("camSmoothSpeed", &CameraKick::camSmoothSpeed)
        .Field("landTime", &CameraKick::landTime)
        .Field("landAmt", &CameraKick::landAmt)
        .Field("CameraYawAmt", &CameraKick::CameraYawAmt)
        .Field("CameraPitchAmt", &CameraKick::CameraPitchAmt)
        .Field("CameraRollAmt", &CameraKick::CameraRollAmt)
        .Method("Respawn", &CameraKick::Respawn)
        .ExecutionOrder(100);
}

}  // namespace game
