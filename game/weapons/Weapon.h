#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/WeaponID.h"
#include "game/player/InterfaceRef.h"
#include "game/player/LogOnce.h"
#include "game/weapons/WeaponAttachmentManager.h"
#include "game/weapons/WeaponType.h"
#include "game/weapons/WeaponValues.h"

namespace engine {
class AudioSource;
class CapsuleCollider;
class AnimationState;
}  // namespace engine

namespace game {

class FPSPlayer;
class FPSRigidBodyWalker;
class IEarnAmmo;
class InputControl;
class IPlayerHud;
class Ironsights;
class LaunchController;
class PlayerWeapons;
class SmoothMouseLook;
class WeaponEffects;
class WeaponStats;

/// One first-person weapon carried by the player; only the active one is enabled. It keeps the
/// clip and the reserve, decides whether a shot may leave now (the fire gate), runs the two reload
/// kinds (a whole magazine, or shell by shell in chained steps), follows the walker into and out
/// of the sprint pose and resolves each shot into rays and hits.
class Weapon : public engine::MonoBehaviour {
    VANTREL_TYPE(Weapon, engine::MonoBehaviour)

    using Values = WeaponValues;

    // Identity.
    WeaponType type = WeaponType::None;
    WeaponID id = WeaponID::Unarmed;
    /// The template is always carried.
    bool startedWeapon = false;
    /// The weapon is in the inventory (cleared when dropped).
    bool unlocked = false;
    engine::Ref<WeaponStats> stats;
    /// The pickup thrown when the weapon is dropped.
    engine::Ref<engine::GameObject> weaponDropObj;
    engine::Ref<engine::GameObject> cameraObj;
    /// The model whose clips are "Fire", "Reload", "Ready", "Neutral" and the melee swings.
    engine::Ref<engine::GameObject> weaponMesh;

    // Ammunition.
    /// Rounds in reserve.
    int ammo = 150;
    /// Clip capacity.
    int bulletsPerClip = 30;
    /// Rounds loaded by one reload step; equal to the capacity for magazine weapons.
    int bulletsToReload = 50;
    /// Reserve cap before the banked rounds are added.
    int maxAmmo = 999;

    // Hits.
    /// Push given to rigid bodies with gravity.
    int force = 200;
    int headshotDamage = 300;
    bool canDoHeadShot = false;
    /// Rays per shot.
    int projectileCount = 1;
    /// Flesh hits of the current shot.
    int hitCount = 0;

    // Fire modes.
    /// The player may cycle the mode.
    bool fireModeSelectable = false;
    bool fireModeState = false;
    /// One shot per press.
    bool semiAuto = false;
    bool semiState = false;
    /// A press fires a burst.
    bool burstFire = false;
    /// The selectable cycle includes burst.
    bool burstAndAuto = false;
    int burstShots = 3;
    bool burstState = false;
    int burstShotsFired = 0;
    bool burstHold = false;

    bool silentShots = false;
    bool fireableUnderwater = true;
    bool waterFireState = false;

    // Melee.
    /// The empty hand.
    bool unarmed = false;
    /// Non-zero makes a melee weapon: seconds of one swing.
    float meleeSwingDelay = 0.0f;
    bool oneSided = false;
    bool swingSide = false;

    /// Time of the last shot.
    float shootStartTime = 0.0f;

    // Presentation read by the inventory and the iron sights.
    bool showAimingCrosshair = true;
    bool droppable = true;
    /// Counts toward the inventory's carried total.
    bool addsToTotalWeaps = true;
    /// Dropping it would duplicate a pickup.
    bool dropWillDupe = false;
    engine::Vector3 weaponNormalPosition, weaponZoomPosition, weaponSprintPosition;
    bool canZoom = true;
    float zoomFOVScope = 55.0f;
    float zoomFOV = 55.0f;
    float swayAmountUnzoomed = 1.0f;
    float swayAmountZoomed = 1.0f;
    /// The weapon uses the pistol sprint clip and the shorter pistol recovery.
    bool PistolSprintAnim = false;
    float sprintBobAmountX = 1.0f, sprintBobAmountY = 1.0f;
    float walkBobAmountX = 1.0f, walkBobAmountY = 1.0f;
    float proneBobAmountX = 1.0f, proneBobAmountY = 1.0f;

    // Gun angles, degrees.
    engine::Vector3 gunAnglesTarget, gunAngles, gunAngleVel;

    // Readiness.
    /// The pose allows firing.
    bool canShoot = true;
    /// A shot was fired in the last 0.4 s.
    bool shooting = false;
    /// The sprint clip plays forward.
    bool sprintAnimState = false;
    /// The weapon is out of the sprint pose.
    bool sprintState = false;
    /// Time the weapon left the sprint pose.
    float recoveryTime = 0.0f;
    float horizontal = 0.0f, vertical = 0.0f;
    float fireAnimSpeed = 1.0f;

    // Masks.
    /// Layers a shot ray hits.
    engine::LayerMask bulletMask;
    /// `bulletMask` without layer 18, for the second ray through water.
    engine::LayerMask liquidMask;

    // Reload.
    int bulletsNeeded = 0;
    /// Rounds in the clip.
    int bulletsLeft = 0;
    /// Rounds loaded in the current shell-by-shell reload.
    int bulletsReloaded = 0;
    /// Seconds of a magazine reload, or of one shell step.
    float reloadTime = 1.75f;
    float reloadStartTime = 0.0f;
    bool reloadState = false;
    /// The reload must not be completed early.
    bool sprintReloadState = false;
    /// Time of the last shell step.
    float reloadEndTime = 0.0f;
    float reloadAnimSpeed = 1.15f;
    float shellRldAnimSpeed = 0.7f;
    float readyAnimSpeed = 1.0f;
    /// Seconds after becoming ready before the weapon may fire or reload automatically.
    float readyTime = 0.6f;
    float recoveryTimeAmt = 0.0f;
    /// Time the weapon became ready.
    float startTime = 0.0f;
    /// Seconds after the last shell in which no shot leaves the weapon.
    float reloadLastTime = 1.2f;
    float reloadLastStartTime = 0.0f;
    /// The last-shell lock is running.
    bool lastReload = false;
    bool cantFireState = false;

    // Muzzle.
    engine::Ref<engine::Transform> muzzleFlash;
    float muzzleFlashReduction = 6.5f;
    engine::Color muzzleFlashColor = engine::Color(1, 1, 1, 0);
    engine::Ref<engine::GameObject> muzzleLightObj;
    /// Seconds the muzzle light holds before fading, and its fade per second.
    float muzzleLightDelay = 0.1f;
    float muzzleLightReduction = 100.0f;

    // Shells.
    /// The physics shell (carries `ShellEjection`) and the visible shell that follows it.
    engine::Ref<engine::GameObject> shellPrefabRB, shellPrefabMesh;
    engine::Ref<engine::Transform> shellEjectPosition;
    /// The last ejection's direction in the weapon's axes.
    engine::Vector3 shellEjectDirection;
    engine::Vector3 shellScale = engine::Vector3(1, 1, 1);
    /// Seconds (scaled) from the shot to the ejection.
    float shellEjectDelay = 0.0f;
    float shellForce = 0.2f;
    float shellUp = 0.75f, shellSide = 1.0f, shellForward = 0.1f;
    float shellRotateUp = 0.25f, shellRotateSide = 0.25f;
    /// Seconds a shell lives.
    int shellDuration = 5;

    /// Shots of the current string of fire; a pause of more than 0.75 s ends the string.
    int bulletsJustFired = 0;

    // Spread and recoil.
    float shotSpread = 0.0f;
    float shotSpreadAmt = 0.0f;
    engine::Quaternion kickRotation;
    /// Camera kick per shot, degrees.
    float kickUp = 7.0f;
    float kickSide = 2.0f;
    float kickUpAmt = 0.0f, kickSideAmt = 0.0f;
    float kickBackAmtUnzoom = -0.025f;
    float kickBackAmtZoom = -0.0175f;
    bool useViewClimb = false;
    float viewClimbUp = 1.0f, viewClimbSide = 1.0f, viewClimbRight = 0.75f;
    /// Spread and view climb grow during a string of fire.
    bool useRecoilIncrease = false;
    int shotsBeforeRecoil = 4;
    /// Growth divisors of the view climb and of the spread.
    float viewKickIncrease = 1.75f;
    float aimDirRecoilIncrease = 2.0f;

    // Projectiles.
    /// Shows the arrow tracer instead of the bullet tracer.
    bool shootsArrows = false;
    bool ThrowAnim = false;
    engine::Ref<engine::GameObject> projectileObj;
    /// The projectile model held on the weapon (an arrow); hidden after a shot.
    engine::Ref<engine::GameObject> heldProjectileMesh;
    /// Where launched projectiles start.
    engine::Ref<engine::Transform> projetileOrigin;
    /// Distance the special-shot projectile moves per rendered frame, per unit of direction.
    float projectileSpeed = 1.0f;
    /// Shown where the special-shot projectile arrives, for `impactDuration` seconds.
    engine::Ref<engine::GameObject> impactObj;
    float impactDuration = 0.5f;
    /// The bullet-camera rig; its first child is the camera looking at the projectile.
    engine::Ref<engine::GameObject> bulletCameraPrefab;
    engine::Ref<engine::GameObject> bulletCamera;
    /// Time scale during the special shot.
    float bulletTimeSpeed = 0.00001f;
    /// The sniper-scene zoom fix may run once per zoom.
    bool disableOnce = true;
    /// Shown where a shootable pickup was hit, for 2 s.
    engine::Ref<engine::GameObject> pickupSniperEffect;

    // Sound.
    engine::Ref<engine::AudioClip> fireSnd, reloadSnd, reloadLastSnd, noammoSnd, readySnd;

    /// Icon shown by the screens.
    engine::Ref<engine::Sprite> mySprite;

    /// Current damage, fire interval, range and field of view (the upgraded template values).
    Values _values;
    WeaponAttachmentManager attachmentManager;

    /// A fire request from the test bot.
    bool aiFire = false;
    bool bulletTimeActive = false;

    int damage() const { return _values.damage; }
    float fireRate() const { return _values.fireRate; }
    float range() const { return _values.range; }
    float fov() const { return _values.fov; }
    Values& values() { return _values; }
    WeaponStats* Stats() const { return stats.Alive(); }
    WeaponAttachmentManager& AttachmentManager() { return attachmentManager; }

    bool IsMelee() const { return meleeSwingDelay != 0.0f; }
    /// The wands and the grenade launcher: their rays only aim the projectile they launch.
    bool LaunchesProjectile() const {
        return id == WeaponID::WandFire || id == WeaponID::WandIce || id == WeaponID::WandLightning ||
               id == WeaponID::GrenadeLauncher;
    }
    bool IsMagazine() const { return bulletsToReload == bulletsPerClip; }

    /// The fire gate: starts a shot when everything allows it.
    void Fire();
    /// One step of a reload; started and stopped by the name "Reload".
    engine::Routine Reload();
    /// Applies the bought and switched-on upgrades to the template's values.
    void SetCurrentValues();
    /// Authoring aid: takes the identifier whose name matches the object's name.
    void SetID();

    /// What one shot does; started by the name "FireOneShot".
    engine::Routine FireOneShot();
    /// The spread direction of one ray (not normalised).
    engine::Vector3 SprayDirection();
    /// Camera kick and view climb of one shot.
    void WeaponKick();
    /// Dispatch of one ray hit by the layer of the object hit.
    void HitObject(const engine::RaycastHit& hit, const engine::Vector3& direction);
    /// Shows the hit crosshair for 0.3 s.
    engine::Routine crosshairChange();

    /// The muzzle flash and light of one shot.
    void MuzzFlash();
    /// Ejects one shell; started by the name "SpawnShell".
    engine::Routine SpawnShell();

    /// The time scale of the special shot; the first thing of every physics step.
    void BulletTime();
    /// Ends the special shot's slow motion and gives back normal time (unless paused).
    void EndBulletTime();
    /// The bullet-camera special shot towards `Target`.
    void FireProjectile(engine::Vector3 Target, engine::Vector3 Direction);
    /// Launches the projectile from `projetileOrigin` along the launcher.
    void FireProjectileSnow(engine::Vector3 Target, engine::Vector3 Direction);
    engine::Routine _FireProjectile(engine::Vector3 Target, engine::Vector3 Direction);
    engine::Routine _FireProjectileSnow(engine::Vector3 Target, engine::Vector3 Direction);
    void ShowImpact(engine::Vector3 Position);
    /// Hides the held projectile until 0.9 of the reload time has passed.
    engine::Routine HideProjectile();
    /// For a scene binding: in a "Sniper" scene the iron-sight motion stops 1 s into a zoom.
    void ZoomAimSniperFix();
    engine::Routine DisableIronSights();

    static void Describe(engine::TypeBuilder<Weapon>& t);

private:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    void TakeReferences();
    void MuzzleFade();
    /// The walker's head is under water.
    bool Submerged() const;
    /// A projectile that would never arrive is not fired; true when the speed allows a flight.
    bool ProjectileSpeedValid();
    /// The projectile weapons' and the special shot's part of one ray's hit or miss.
    void ProjectileShot(const engine::RaycastHit* hit, const engine::Vector3& direction);
    void UpdatePose(FPSRigidBodyWalker& walker, bool fireHeld, bool reloading);
    void UpdateSprintClip(FPSRigidBodyWalker& walker, bool reloading);
    /// True when the cancellation test fired (whether or not a reload ran).
    bool CancelReload(FPSRigidBodyWalker& walker, bool fireHeld);
    void FireModeButton(const InputControl& in, bool reloading);
    void Trigger(const InputControl& in, bool reloading);
    void EmptyWeaponRefill();
    void ShowAmmo();
    void MarkReady();
    void FillClipFromReserve();
    void TakeAllReserve();
    bool Reloading() const;
    void SetReloading(bool value);
    bool Switching() const;
    bool Zoomed() const;
    void ClearZoom();
    void PlayOther(engine::AudioClip* clip, float pitch);
    void CastRay(const engine::Vector3& direction);
    void CastMelee(const engine::Vector3& direction);
    void DispatchByLayer(const engine::RaycastHit& hit, const engine::Vector3& direction);
    void ShootPickup(engine::GameObject& target);

    /// The sprint clip on the weapon's own object.
    engine::AnimationState* SprintClip() const;
    float SprintClipTime() const;
    engine::AnimationState* MeshClip(const char* name) const;
    void CrossFadeMesh(const char* name, float fade) const;
    void CameraClip(const char* name, float speed) const;

    engine::Ref<engine::Transform> myTransform, mainCamTransform;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<PlayerWeapons> playerWeapons;
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<FPSPlayer> player;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<SmoothMouseLook> MouseLookComponent, aimingSmoothmouseLook;
    engine::Ref<LaunchController> launchController;
    engine::Ref<WeaponEffects> WeaponEffectsComponent;
    /// The special shot's projectile in flight, removed when the weapon is put away.
    engine::Ref<engine::GameObject> specialProjectile;
    InterfaceRef<IPlayerHud> managerUI;
    engine::Ref<engine::AudioSource> firefx, otherfx;
    engine::Ref<engine::CapsuleCollider> capsule;
    /// The hit crosshair this weapon showed and has not hidden yet.
    engine::Ref<engine::GameObject> hitCrosshair;
    LogOnce missing;
};

}  // namespace game
