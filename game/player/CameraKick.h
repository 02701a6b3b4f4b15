#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class FPSPlayer;
class FPSRigidBodyWalker;
class Ironsights;
class WorldRecenter;

/// On the main camera: follows the player's body with smoothing and applies the lean and strafe
/// roll, the head bob, the clip-driven kick angles and the landing dip, after every ordinary
/// per-frame update. The camera's local rotation returns to rest after the damage and firing kicks.
class CameraKick : public engine::MonoBehaviour {
    VANTREL_TYPE(CameraKick, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> playerObj;
    /// The active weapon's object, written by weapon switching.
    engine::Ref<engine::GameObject> gun;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<WorldRecenter> WorldRecenterComponent;
    engine::Ref<engine::Transform> playerObjTransform;
    engine::Ref<engine::Transform> mainCameraTransform;
    /// Kick angles driven by the camera's clip animations; 0 while no clip plays.
    float CameraYawAmt = 0.0f, CameraPitchAmt = 0.0f, CameraRollAmt = 0.0f;
    /// Head-bob angles, written by the vertical bob.
    engine::Vector3 bobAngles;
    /// Sideways bob offset (horizontal bob) and eye height plus bob (vertical bob).
    float dampOriginX = 0.0f, dampOriginY = 0.0f;
    float returnSpeed = 4.0f;
    float camSmoothSpeed = 0.075f;
    float lerpSpeedAmt = 0.0f;
    engine::Vector3 tempLerpPos, targetPos, dampVel;
    float strafeRollAmt = 0.0f;
    bool landState = false;
    float landStartTime = 0.0f, landElapsedTime = 0.0f;
    /// Length of a landing dip, seconds.
    float landTime = 0.35f;
    float landAmt = 20.0f;
    float landValue = 0.0f;
    float gunDown = 0.0f;
    engine::Vector3 spawnPointParent;
    engine::Quaternion spawnRotation;

    const engine::Quaternion& SpawnRotation() const { return spawnRotation; }
    /// Puts the camera back at the start pose (the player returned to the start).
    void Respawn();

    static void Describe(engine::TypeBuilder<CameraKick>& t);

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void MoveCameraTo(const engine::Vector3& p);
    void UpdateLandingDip(float dt);

    LogOnce missing;
};

}  // namespace game
