#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

class FPSPlayer;
class FPSRigidBodyWalker;
class HorizontalBob;
class Ironsights;
class Weapon;

/// Turns the weapon holder so that it lags slightly behind the camera's turning, rolls it with the
/// walking bob and the lean, and feeds the sideways and vertical sway back into the iron sights.
/// It takes the weapon held at start for its sway amounts and keeps it.
class GunSway : public engine::MonoBehaviour {
    VANTREL_TYPE(GunSway, engine::MonoBehaviour)

    /// The camera rig whose local pitch and yaw the holder follows.
    engine::Ref<engine::GameObject> cameraObj, playerObj, weaponObj;
    /// Smoothing time of the lag, seconds.
    float dampSpeed = 0.001f;
    /// Limit of the sway offsets, and their gain.
    float swingAmt = 0.035f;
    float swingSpeed = 9.0f;
    /// Degrees of yaw and roll per unit of the horizontal bob.
    float gunBobRoll = 10.0f;
    float gunBobYaw = 16.0f;
    float swayAmount = 1.0f;
    float rollSwayAmount = 1.0f;
    /// Fractions (0..1) of the bob's yaw and roll while walking and sprinting.
    float walkBobYawAmount = 1.0f, walkBobRollAmount = 1.0f;
    float sprintBobYawAmount = 1.0f, sprintBobRollAmount = 1.0f;

    static void Describe(engine::TypeBuilder<GunSway>& t);

private:
    void Start() override;
    void Update() override;

    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<HorizontalBob> HorizontalBobComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<Weapon> WeaponBehaviorComponent;
    engine::Ref<engine::Transform> myTransform, mainCamTransform;
    engine::Vector3 targetRotation, targetRotation2;
    float targetRotationRoll = 0.0f, zAxis1 = 0.0f, zAxis2 = 0.0f;
    float localSide = 0.0f, localRaise = 0.0f, localRoll = 0.0f, rollSpeed = 0.0f;
    float dampVelocity1 = 0.0f, dampVelocity2 = 0.0f, dampVelocity6 = 0.0f;
    LogOnce missing;
};

}  // namespace game
