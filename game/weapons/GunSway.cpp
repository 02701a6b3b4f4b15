/*
 * Turns the gun with the camera rig and adds bob, roll and lean. Update compares the rig's angles
 * with smoothed copies that trail behind; the lag becomes sideways and vertical offsets written
 * into the Ironsights component, and a roll kept here. The copies are advanced only after the lag
 * is read. Start must have resolved the components, and Update does nothing without a weapon.
 */
#include "game/weapons/GunSway.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HorizontalBob.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/Weapon.h"

namespace game {

// swingAmt and swingSpeed are recomputed by Update, so values set through these fields do not
// last; gunBobRoll and gunBobYaw are starting values that Update then shifts.
void GunSway::Describe(engine::TypeBuilder<GunSway>& t) {
    t.Field("cameraObj", &GunSway::cameraObj)
        .Field("playerObj", &GunSway::playerObj)
        .Field("weaponObj", &GunSway::weaponObj)
        .Field("dampSpeed", &GunSway::dampSpeed)
        .Field("swingAmt", &GunSway::swingAmt)
        .Field("swingSpeed", &GunSway::swingSpeed)
        .Field("gunBobRoll", &GunSway::gunBobRoll)
        .Field("gunBobYaw", &GunSway::gunBobYaw)
        .Field("swayAmount", &GunSway::swayAmount)
        .Field("rollSwayAmount", &GunSway::rollSwayAmount)
        .Field("walkBobYawAmount", &GunSway::walkBobYawAmount)
        .Field("walkBobRollAmount", &GunSway::walkBobRollAmount)
        .Field("sprintBobYawAmount", &GunSway::sprintBobYawAmount)
        .Field("sprintBobRollAmount", &GunSway::sprintBobRollAmount);
}

void GunSway::Start() {
    myTransform = transform();
    if (engine::Camera* cam = engine::Camera::main()) mainCamTransform = cam->transform();
    if (engine::GameObject* body = playerObj.Alive()) {
        FPSWalkerComponent = body->GetComponent<FPSRigidBodyWalker>();
        IronsightsComponent = body->GetComponent<Ironsights>();
        FPSPlayerComponent = body->GetComponent<FPSPlayer>();
    }
    if (engine::GameObject* rig = cameraObj.Alive()) HorizontalBobComponent = rig->GetComponent<HorizontalBob>();
    // Clamped before use, because these amounts scale the bob here and its limits in Update.
    walkBobYawAmount = engine::Mathf::Clamp01(walkBobYawAmount);
    walkBobRollAmount = engine::Mathf::Clamp01(walkBobRollAmount);
    sprintBobYawAmount = engine::Mathf::Clamp01(sprintBobYawAmount);
    sprintBobRollAmount = engine::Mathf::Clamp01(sprintBobRollAmount);
    gunBobRoll *= walkBobRollAmount;
    gunBobYaw *= walkBobYawAmount;
    if (FPSPlayer* p = FPSPlayerComponent.Alive()) WeaponBehaviorComponent = p->WeaponBehaviorComponent;
}

void GunSway::Update() {
    float dt = engine::Time::deltaTime();
    Weapon* g = WeaponBehaviorComponent.Alive();
    // The lag is divided by dt below, so a zero step must not get through.
    if (!g || engine::Time::timeScale() <= 0.0f || dt <= 0.0f) return;
    FPSRigidBodyWalker* w = FPSWalkerComponent.Alive();
    Ironsights* sights = IronsightsComponent.Alive();
    FPSPlayer* p = FPSPlayerComponent.Alive();
    engine::GameObject* rig = cameraObj.Alive();
    engine::Transform* cam = mainCamTransform.Alive();
    if (!w || !sights || !p || !rig || !cam) {
        missing.Error("GunSway: the player, its walker or iron sights, or a camera is missing", this);
        return;
    }
    float V = g->swayAmountUnzoomed;
    float Z = g->swayAmountZoomed;
    if (w->canRun) {
        swingAmt = swayAmount * 0.02f * V;
        swingSpeed = swayAmount * 0.000025f * V;
        rollSpeed = 0.0f;
        // The bob weights slide at 60 per second instead of jumping. With both yaw amounts at 1,
        // canRun turning true takes gunBobYaw from about -16 to 12 in some 0.47 s; the change of
        // sign reverses the yaw swing.
        if (gunBobYaw < 12.0f * sprintBobYawAmount) gunBobYaw += 60.0f * dt;
        if (gunBobRoll < 15.0f * sprintBobRollAmount) gunBobRoll += 60.0f * dt;
    } else {
        if (gunBobYaw > -16.0f * walkBobYawAmount) gunBobYaw -= 60.0f * dt;
        if (gunBobRoll > 15.0f * walkBobRollAmount) gunBobRoll -= 60.0f * dt;
        // Reloading and melee weapons keep the unzoomed sway even while zoomed.
        if (p->zoomed && !sights->reloading && !g->IsMelee()) {
            swingAmt = swayAmount * 0.025f * Z;
            swingSpeed = swayAmount * 0.0001f * Z;
            rollSpeed = rollSwayAmount * 0.075f * Z;
        } else {
            swingAmt = swayAmount * 0.035f * V;
            swingSpeed = swayAmount * 0.00015f * V;
            rollSpeed = rollSwayAmount * 0.025f * V;
        }
    }
    engine::Vector3 rigAngles = rig->transform()->localEulerAngles();
    zAxis1 = cam->localEulerAngles().z;
    zAxis2 = rigAngles.z;
    // The camera's roll is read afresh each frame and moves at most 0.0625 * dt degrees toward the
    // rig's, so the gun keeps practically the camera's roll.
    targetRotation = engine::Vector3(rigAngles.x, rigAngles.y,
                                     engine::Mathf::MoveTowardsAngle(zAxis1, zAxis2, 0.0625f * dt));

    // DeltaAngle takes the short way round: from 359 to 1 is 2 degrees. With swingSpeed 0.0001 and
    // dt 0.02 that lag gives -0.01, which is then limited to swingAmt either way.
    localSide = -engine::Mathf::DeltaAngle(targetRotation2.y, targetRotation.y) * swingSpeed / dt;
    sights->side = engine::Mathf::Clamp(localSide, -swingAmt, swingAmt);
    localRaise = engine::Mathf::DeltaAngle(targetRotation2.x, targetRotation.x) * swingSpeed / dt;
    sights->raise = engine::Mathf::Clamp(localRaise, -swingAmt, swingAmt);
    // While canRun holds, rollSpeed is 0 and the roll eases back to level.
    localRoll = engine::Mathf::LerpAngle(
        localRoll, -3.0f * rollSpeed * engine::Mathf::DeltaAngle(targetRotationRoll, targetRotation.y), 5.0f * dt);

    constexpr float inf = engine::Mathf::Infinity;
    // Each follower keeps its own damping velocity between frames; sharing one would mix their
    // motions.
    targetRotation2.x =
        engine::Mathf::SmoothDampAngle(targetRotation2.x, targetRotation.x, dampVelocity1, dampSpeed, inf, dt);
    targetRotation2.y =
        engine::Mathf::SmoothDampAngle(targetRotation2.y, targetRotation.y, dampVelocity2, dampSpeed, inf, dt);
    targetRotationRoll =
        engine::Mathf::SmoothDampAngle(targetRotationRoll, targetRotation.y, dampVelocity6, 0.075f, inf, dt);

    HorizontalBob* hb = HorizontalBobComponent.Alive();
    // A missing HorizontalBob only removes the bob, while the components checked above stop the
    // whole update.
    float bob = hb ? hb->dampOrg : 0.0f;
    // One bob value drives both yaw and roll, each through its own weight. A leanPos of 1 adds -10
    // degrees of roll.
    myTransform->SetLocalEulerAngles(engine::Vector3(
        targetRotation.x, targetRotation.y + bob * gunBobYaw,
        localRoll + targetRotation.z - bob * gunBobRoll - 10.0f * w->leanPos));
}

}  // namespace game
