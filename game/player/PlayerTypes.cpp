/*
 * Hands the component types of the player, camera, health, weapon and damage code to the type
 * registry, one template call for each type. The function keeps no state and only passes on the
 * registry it is given. Each call names a class as a template argument, which is why the include
 * list is so long. The last three calls give the same registry to helpers that add groups of their
 * own.
 */
#include "game/player/PlayerTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/player/AddForceRBody.h"
#include "game/player/AimingSnap.h"
#include "game/player/BannerController.h"
#include "game/player/BloodController.h"
#include "game/player/BounceEffect.h"
#include "game/player/CameraKick.h"
#include "game/player/DragRigidbody.h"
#include "game/player/ElevatorCrushCollider.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/player/HideJoystick.h"
#include "game/player/HorizontalBob.h"
#include "game/player/AmmoText.h"
#include "game/player/FPSUI.h"
#include "game/player/HealthText.h"
#include "game/player/HelpText.h"
#include "game/player/HungerText.h"
#include "game/player/InputControl.h"
#include "game/player/InputControlKeyboard.h"
#include "game/player/Joystick.h"
#include "game/player/MouseLook.h"
#include "game/player/Movement.h"
#include "game/player/PainFade.h"
#include "game/player/PositionAndHeadBobbing.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/SmoothMouseLookKeyboard.h"
#include "game/player/ThirstText.h"
#include "game/player/UIButton.h"
#include "game/player/UIInputManager.h"
#include "game/player/UIMovementTouch.h"
#include "game/player/UISwipe.h"
#include "game/player/UIZoomButton.h"
#include "game/player/VerticalBob.h"
#include "game/player/WorldRecenter.h"
#include "game/player/deactivateLens.h"
#include "game/weapons/AppleFall.h"
#include "game/weapons/BreakableObject.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/CubePickup.h"
#include "game/weapons/CubePickupManager.h"
#include "game/weapons/CubePickupUI.h"
#include "game/weapons/CubesAmountText.h"
#include "game/weapons/ExplosionDestroy.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/HeadShot.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/LeanColliderDamage.h"
#include "game/weapons/MineExplosion.h"
#include "game/weapons/PlayerPresets.h"
#include "game/weapons/PlayerWeaponSettings.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/PowerUpManager.h"
#include "game/weapons/PowerUpSwapScript.h"
#include "game/weapons/RayDamageSender.h"
#include "game/weapons/RemoveBody.h"
#include "game/weapons/SightsTypes.h"
#include "game/weapons/Stats.h"
#include "game/weapons/TriggerDamageSender.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponPickupC17.h"
#include "game/weapons/WeaponStats.h"
#include "game/player/ZoneTypes.h"
#include "game/weapons/PickupTypes.h"

namespace game {

// A new component of this area takes two edits: its header in the list above and a Register line
// here. The headings inside are only there for the reader and have no effect on the registration.
void RegisterPlayerTypes(engine::TypeRegistry& registry) {
    // Input.
    registry.Register<InputControl>();
    registry.Register<InputControlKeyboard>();
    registry.Register<UIInputManager>();
    registry.Register<UIButton>();
    // Listed among the input types, though it draws a fading texture over the screen and reads no
    // input.
    registry.Register<PainFade>();
    registry.Register<UIMovementTouch>();
    registry.Register<UISwipe>();
    registry.Register<UIZoomButton>();
    registry.Register<Joystick>();
    registry.Register<HideJoystick>();
    // Body and movement.
    registry.Register<FPSRigidBodyWalker>();
    // The details of a type live in its own Describe, not here. Movement, for example, gives its
    // field names, the callable method "Jump" and an execution order of -110 there. Those names
    // are plain strings, so renaming a C++ member does not change the name it is described under.
    registry.Register<Movement>();
    registry.Register<BounceEffect>();
    registry.Register<DragRigidbody>();
    registry.Register<AddForceRBody>();
    registry.Register<Footsteps>();
    // Camera.
    registry.Register<CameraKick>();
    registry.Register<SmoothMouseLook>();
    registry.Register<VerticalBob>();
    registry.Register<HorizontalBob>();
    registry.Register<WorldRecenter>();
    registry.Register<AimingSnap>();
    // The class name starts with a small letter, as its header's name does, and must be spelled
    // that way here.
    registry.Register<deactivateLens>();
    registry.Register<BannerController>();
    registry.Register<SmoothMouseLookKeyboard>();
    // Its Describe lists the axes, sensitivities and limits but leaves out the running angles and
    // the stored base rotation, which are working state that Start and Update fill in.
    registry.Register<MouseLook>();
    // The bob's timer is likewise left out of Describe, as Update resets and advances it while the
    // game runs.
    registry.Register<PositionAndHeadBobbing>();
    // Health.
    registry.Register<FPSPlayer>();
    registry.Register<BloodController>();
    registry.Register<ElevatorCrushCollider>();
    registry.Register<HungerText>();
    registry.Register<ThirstText>();
    registry.Register<HealthText>();
    registry.Register<AmmoText>();
    registry.Register<HelpText>();
    registry.Register<FPSUI>();
    // What the player reads of the weapons.
    registry.Register<Weapon>();
    registry.Register<PlayerWeapons>();
    registry.Register<PlayerWeaponSettings>();
    registry.Register<WeaponPickupC17>();
    registry.Register<Ironsights>();
    registry.Register<WeaponStats>();
    registry.Register<PlayerPresets>();
    registry.Register<PowerUpManager>();
    registry.Register<PowerUpSwapScript>();
    // Damage intake, props that react to damage, and the cube currency.
    registry.Register<Stats>();
    registry.Register<HeadShot>();
    registry.Register<CharacterDamage>();
    registry.Register<RemoveBody>();
    registry.Register<LeanColliderDamage>();
    registry.Register<AppleFall>();
    registry.Register<BreakableObject>();
    registry.Register<ExplosiveObject>();
    registry.Register<MineExplosion>();
    registry.Register<CubePickupManager>();
    registry.Register<CubePickup>();
    registry.Register<CubePickupUI>();
    registry.Register<CubesAmountText>();
    // The include list has no header named after this class, so its declaration arrives through
    // one of the others. Dropping an include that seems unneeded can therefore break this line.
    registry.Register<CurrencyScaleAnimation>();
    registry.Register<TriggerDamageSender>();
    registry.Register<RayDamageSender>();
    registry.Register<ExplosionDestroy>();
    // These helpers register types that are not named in this function. Before adding a sights,
    // pickup or zone type above, look in the matching helper, so that the same type is not
    // registered from two places.
    RegisterSightsTypes(registry);
    RegisterPickupTypes(registry);
    RegisterZoneTypes(registry);
}

}  // namespace game
