#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace engine {
class Camera;
}

namespace game {

class FPSPlayer;
class FPSRigidBodyWalker;
class HorizontalBob;
class InputControl;
class PlayerWeapons;
class SmoothMouseLook;
class VerticalBob;
class Weapon;

/// Where the held weapon sits in front of the camera every frame (hip, aim, run, crouch, prone,
/// swimming and airborne postures, each blended by critically damped smoothing), the recoil
/// kick-back, the field of view of the main and the weapon camera, the look sensitivity while
/// aiming, the aim sounds, and the camera bob's amounts and speeds.
class Ironsights : public engine::MonoBehaviour {
    VANTREL_TYPE(Ironsights, engine::MonoBehaviour)

    enum class zoomType { hold = 0, toggle = 1, both = 2 };

    // Scene references; each falls back to the player's own when not set.
    engine::Ref<engine::GameObject> playerObj, weaponObj, CameraObj;
    /// The separate weapon camera; its field of view trails the main camera's.
    engine::Ref<engine::GameObject> WeapCameraObj;
    /// The look component used while aiming.
    engine::Ref<SmoothMouseLook> AimingSmoothMouseLookComponent;
    /// The weapon in hand, pointed at by the inventory's switch.
    engine::Ref<engine::GameObject> gun, gunObj;
    engine::Ref<Weapon> weapon;

    /// How the zoom press works; read by the player's aim logic.
    zoomType zoomMode = zoomType::both;
    /// Look sensitivity factor while aiming.
    float zoomSensitivity = 0.5f;
    engine::Ref<engine::AudioClip> sightsUpSnd, sightsDownSnd;
    /// The aim-in sound may play (cleared when it plays, set when the aim-out sound plays).
    bool zoomSfxState = true;
    /// A reload is running.
    bool reloading = false;

    /// Degrees.
    float defaultFov = 75.0f;
    float sprintFov = 85.0f;
    /// The weapon camera's field of view is the main camera's minus this.
    float weaponCamFovDiff = 20.0f;
    float nextFov = 75.0f, newFov = 75.0f;
    /// Smoothing time of the field of view, seconds.
    float FovSmoothSpeed = 0.15f;

    /// Camera roll per unit of sideways input while sprinting and while walking.
    float sprintStrafeRoll = 2.0f;
    float walkStrafeRoll = 1.0f;
    /// Idle breathing bob on land and in water.
    bool cameraIdleBob = true;
    bool cameraSwimBob = true;

    // Target and smoothed local position of the weapon.
    float nextPosX = 0.0f, nextPosY = 0.0f, nextPosZ = 0.0f;
    float newPosX = 0.0f, newPosY = 0.0f, newPosZ = 0.0f;
    /// Kick-back target and its smoothed value.
    float zPosRecNext = 0.0f, zPosRec = 0.0f;
    engine::Vector3 tempGunPos;
    /// Smoothing times of x/y and of z, set every frame.
    float yDampSpeed = 0.0f, zDampSpeed = 0.0f;

    float horizontalGunPosAmt = -0.02f;
    float weaponSprintXPositionAmt = 0.0f;
    /// Extra height of the weapon while running.
    float gunup = 0.015f;
    float gunRunSide = 1.0f, gunRunUp = 1.0f;
    float sprintBob = 0.0f;
    float sprintBobAmtX = 0.0f, sprintBobAmtY = 0.0f;
    float bobDir = 0.0f;
    float bobMove = 0.0f, sideMove = 0.0f;
    /// Weapon lowered while switching out and while climbing (written by the inventory and the weapon).
    float switchMove = 0.0f;
    float climbMove = 0.0f;
    float jumpmove = 0.0f;
    /// The landing dip given to the weapon, written by the camera.
    float jumpAmt = 0.0f;
    float idleX = 0.0f, idleY = 0.0f;
    /// Sway offsets written every frame by the gun sway.
    float side = 0.0f, raise = 0.0f;
    float gunAnimTime = 0.0f;
    float proneSwayX = 0.0f, proneSwayY = 0.0f;

    // Bob targets per posture: horizontal, vertical, pitch, roll, yaw amounts and speed.
    float WalkHorizontalBobAmount = 0.11f, WalkVerticalBobAmount = 0.075f, WalkBobPitchAmount = 0.0175f,
          WalkBobRollAmount = 0.01f, WalkBobYawAmount = 0.01f, WalkBobSpeed = 12.0f;
    float CrouchHorizontalBobAmount = 0.11f, CrouchVerticalBobAmount = 0.075f, CrouchBobPitchAmount = 0.025f,
          CrouchBobRollAmount = 0.055f, CrouchBobYawAmount = 0.055f, CrouchBobSpeed = 8.0f;
    float ProneHorizontalBobAmount = 0.25f, ProneVerticalBobAmount = 0.075f, ProneBobPitchAmount = 0.04f,
          ProneBobRollAmount = 0.03f, ProneBobYawAmount = 0.1f, ProneBobSpeed = 8.0f;
    float ZoomHorizontalBobAmount = 0.016f, ZoomVerticalBobAmount = 0.0075f, ZoomBobPitchAmount = 0.001f,
          ZoomBobRollAmount = 0.008f, ZoomBobYawAmount = 0.008f, ZoomBobSpeed = 8.0f;
    float SprintHorizontalBobAmount = 0.135f, SprintVerticalBobAmount = 0.16f, SprintBobPitchAmount = 0.12f,
          SprintBobRollAmount = 0.075f, SprintBobYawAmount = 0.075f, SprintBobSpeed = 19.0f;
    /// Current amounts: horizontal (GB), vertical (HB), pitch, roll, yaw.
    float GBamt = 0.075f, HBamt = 0.075f, HPamt = 0.1f, HRamt = 0.125f, HYamt = 0.125f;

    static void Describe(engine::TypeBuilder<Ironsights>& t);

private:
    struct BobRow {
        float horizontal, vertical, pitch, roll, yaw;
    };

    void Start() override;
    void Update() override;

    void Smooth(float dt);
    void Posture(FPSRigidBodyWalker& w, FPSPlayer& p, Weapon& g, float dt);
    void AimPose(FPSRigidBodyWalker& w, Weapon& g, float k, float bx, float by, float dt);
    void HipPose(FPSRigidBodyWalker& w, FPSPlayer& p, Weapon& g, float k, float bx, float by, float dt);
    void Approach(const BobRow& target, bool lowerFirst, float dt);
    void Decay(float dt);
    float RunClipTime(const FPSRigidBodyWalker& w, const Weapon& g) const;
    void SetSpeeds(float vertical, float horizontal);
    void HandOver(bool straight, float dt);
    void SetSensitivity(bool aiming);
    void PlayAt(engine::AudioClip* clip);
    bool AimAllowed(FPSPlayer& p, Weapon& g) const;

    engine::Ref<engine::Transform> mainCamTransform;
    engine::Ref<SmoothMouseLook> SmoothMouseLookComponent;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<FPSRigidBodyWalker> FPSWalker;
    engine::Ref<VerticalBob> VerticalBobComponent;
    engine::Ref<HorizontalBob> HorizontalBobComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Vector3 dampVel;
    float recZDamp = 0.0f, dampFOV = 0.0f;
    LogOnce missing;
};

}  // namespace game

VANTREL_ENUM_NAMES(game::Ironsights::zoomType, {0, "hold"}, {1, "toggle"}, {2, "both"})
