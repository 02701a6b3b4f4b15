/*
 * Prepares a weapon at scene start and at each enable, plays its clips and sounds, and lists its
 * fields for reflection. TakeReferences gathers the player-side components for both Start and
 * OnEnable. The reloading, switching and zoom flags live on Ironsights, PlayerWeapons and
 * FPSPlayer, and the small accessors here read or change them there. Start then brings the round
 * counts into range, sets clip speeds, computes the current values with the attachments and
 * collects banked rounds.
 */
#include "game/weapons/Weapon.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Finds.h"
#include "engine/time/Time.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/IPlayerHud.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/IEarnAmmo.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponEffects.h"
#include "game/weapons/WeaponStats.h"
#include "engine/prefs/Prefs.h"

namespace game {

namespace {
constexpr int kLiquidSkipLayer = 18;

// Gives null for a null object or one without an Animation component, so callers need to test only
// the returned state.
engine::AnimationState* StateOf(engine::GameObject* g, const char* name) {
    if (!g) return nullptr;
    auto* anim = g->GetComponent<engine::Animation>();
    return anim ? anim->GetState(name) : nullptr;
}
}  // namespace

// Clips are scene animations; an object without them simply shows no animation.
engine::AnimationState* Weapon::SprintClip() const {
    return StateOf(gameObject(), PistolSprintAnim ? "PistolSprinting" : "RifleSprinting");
}

// Returns 0 without a clip, which a caller cannot tell from a clip at its very start.
float Weapon::SprintClipTime() const {
    engine::AnimationState* s = SprintClip();
    return s ? s->normalizedTime() : 0.0f;
}

engine::AnimationState* Weapon::MeshClip(const char* name) const { return StateOf(weaponMesh.Alive(), name); }

void Weapon::CrossFadeMesh(const char* name, float fade) const {
    engine::GameObject* mesh = weaponMesh.Alive();
    if (!mesh || !StateOf(mesh, name)) return;
    // StateOf returned a state, so the Animation component is known to exist and needs no test of
    // its own.
    mesh->GetComponent<engine::Animation>()->CrossFade(name, fade);
}

void Weapon::CameraClip(const char* name, float speed) const {
    engine::Transform* cam = mainCamTransform.Alive();
    engine::AnimationState* s = cam ? StateOf(cam->gameObject(), name) : nullptr;
    if (!s) return;
    // Rewound before the fade, so a camera clip that is still running starts over instead of
    // carrying on from where it was.
    s->time = 0.0f;
    s->speed = speed;
    cam->gameObject()->GetComponent<engine::Animation>()->CrossFade(name, 0.35f);
}

// Can run repeatedly. For the walker, sights and input it prefers the reference held by the player
// and falls back to a component on the player's own object.
void Weapon::TakeReferences() {
    player = Locator::Get<FPSPlayer>();
    // A holder that is already set is kept here, but the player's weaponManager, if present,
    // replaces it below.
    if (!playerWeapons) playerWeapons = Locator::Get<PlayerWeapons>();
    if (FPSPlayer* p = player.Alive()) {
        FPSWalkerComponent = p->FPSWalkerComponent.Alive() ? p->FPSWalkerComponent.Alive()
                                                           : p->GetComponent<FPSRigidBodyWalker>();
        IronsightsComponent = p->IronsightsComponent.Alive() ? p->IronsightsComponent.Alive()
                                                             : p->GetComponent<Ironsights>();
        if (p->weaponManager) playerWeapons = p->weaponManager;
        InputComponent = p->InputComponent.Alive() ? p->InputComponent.Alive() : p->GetComponent<InputControl>();
        MouseLookComponent = p->MouseLookComponent;
        WeaponEffectsComponent = p->GetComponent<WeaponEffects>();
        capsule = p->GetComponent<engine::CapsuleCollider>();
    }
    // Scene-wide search only when the player's object carries no such component.
    if (!WeaponEffectsComponent) WeaponEffectsComponent = engine::FindObjectOfType<WeaponEffects>();
    // The fallback finds the camera rig by its name, so renaming that object would leave the
    // weapon without mouse look here.
    if (!MouseLookComponent)
        if (engine::GameObject* rig = engine::GameObject::Find("FPS Camera"))
            MouseLookComponent = rig->GetComponent<SmoothMouseLook>();
    if (Ironsights* sights = IronsightsComponent.Alive())
        aimingSmoothmouseLook = sights->AimingSmoothMouseLookComponent;
    // Cleared first, so a holder with fewer than two sources leaves null and not a reference from
    // an earlier call. The order of the sources on the holder matters: the first is for shots, the
    // second for the other sounds.
    firefx = nullptr;
    otherfx = nullptr;
    if (PlayerWeapons* holder = playerWeapons.Alive()) {
        auto sources = holder->gameObject()->GetComponents<engine::AudioSource>();
        if (!sources.empty()) firefx = sources[0];
        if (sources.size() > 1) otherfx = sources[1];
    }
    // The source belongs to the holder and not to this weapon, so the clip is set anew each time
    // the references are taken.
    if (engine::AudioSource* fx = firefx.Alive()) fx->clip = fireSnd;
}

void Weapon::Start() {
    managerUI.Set(IPlayerHud::FromLocator());
    launchController = Locator::Get<LaunchController>();
    myTransform = transform();
    if (engine::GameObject* rig = bulletCamera.Alive()) rig->SetActive(false);
    if (engine::Camera* cam = engine::Camera::main()) mainCamTransform = cam->transform();
    TakeReferences();

    if (!unarmed) {
        if (IsMelee()) {
            // A melee weapon starts with a full count, whatever the scene has stored.
            bulletsLeft = bulletsPerClip;
        } else {
            if (engine::Transform* flash = muzzleFlash.Alive())
                if (auto* r = flash->gameObject()->GetComponentDerived<engine::Renderer>()) r->SetEnabled(false);
            if (engine::GameObject* light = muzzleLightObj.Alive()) light->SetActive(false);
            // With 30 per clip, a stored 40 becomes 30 and a stored -5 becomes 0. std::clamp
            // requires bulletsPerClip to be at least 0.
            bulletsLeft = std::clamp(bulletsLeft, 0, bulletsPerClip);
        }
        // The projectile count is tested first: a semi-automatic weapon with 8 projectiles gets 2,
        // not 3.5.
        muzzleFlashReduction = projectileCount >= 2 ? 2.0f : semiAuto ? 3.5f : 6.5f;
        // Clears the single bit of layer 18 and keeps the other layers of bulletMask as they are.
        liquidMask = bulletMask.value & ~(1 << kLiquidSkipLayer);
        shootStartTime = -1.0f;
        shotSpreadAmt = shotSpread;
        gunAngles = gunAnglesTarget;
        transform()->SetLocalEulerAngles(gunAngles);
        // A negative speed runs the clip backwards, here at one and a half times its pace. The
        // rifle clip is set even when the weapon uses the pistol one.
        if (auto* s = StateOf(gameObject(), "RifleSprinting")) s->speed = -1.5f;
        if (PistolSprintAnim)
            if (auto* s = StateOf(gameObject(), "PistolSprinting")) s->speed = -1.5f;
        if (auto* s = MeshClip("Fire")) s->speed = fireAnimSpeed;
        if (auto* s = MeshClip("Reload")) s->speed = reloadAnimSpeed;
        if (auto* s = MeshClip("Ready")) s->speed = readyAnimSpeed;
        if (!IsMagazine())
            if (auto* s = MeshClip("Neutral")) s->speed = 1.5f;
        // This limit comes before the banked rounds are added at the end of Start, so it does not
        // cut them.
        ammo = std::clamp(ammo, 0, maxAmmo);
        bulletsToReload = std::clamp(bulletsToReload, 0, bulletsPerClip);
        // A swing delay rules out zooming even if the scene allows it, just as being unarmed does.
        if (meleeSwingDelay > 0.0f) canZoom = false;
    } else {
        canZoom = false;
    }

    // The order matters: the manager gets the id before it initializes, and SetCurrentValues comes
    // last because it hands the manager to the stats.
    attachmentManager.id = id;
    attachmentManager.Initialize();
    SetCurrentValues();
    // Banked rounds are taken whether or not the weapon has attachments, so a pickup's rounds
    // banked for it are never lost.
    std::string bank = WeaponIDName(id);
    // The total may pass maxAmmo: with a limit of 90, 90 held and 30 banked give 120.
    ammo += engine::Prefs::GetInt(bank, 0);
    // Emptied at once, so the next Start does not add the same rounds again. The key is the id's
    // name, so weapons with the same id share one bank and the first to start takes it.
    engine::Prefs::SetInt(bank, 0);
}

void Weapon::OnEnable() {
    TakeReferences();
    PlayerWeapons* holder = playerWeapons.Alive();
    // The draw sound and animation belong to a weapon switch. A weapon enabled in the first 2 s of
    // a level, or with no switch under way, only refreshes its references.
    if (unarmed || engine::Time::timeSinceLevelLoad() <= 2.0f || !holder || !holder->switching) return;
    StopRoutine("Reload");
    // The stopped routine can no longer reset the flag, and since it sits on Ironsights it would
    // otherwise still read as reloading for the newly drawn weapon.
    SetReloading(false);
    if (engine::AudioSource* fx = otherfx.Alive()) {
        fx->volume = 1.0f;
        // The pitch follows the time scale, so at half speed the draw sound is also played at half
        // pitch.
        fx->pitch = engine::Time::timeScale();
        if (engine::AudioClip* clip = readySnd.Alive()) fx->PlayOneShot(clip, 1.0f);
    }
    // Set one frame back, so the time elapsed since the draw is already above zero in this frame.
    startTime = engine::Time::time() - engine::Time::deltaTime();
    // Returns the weapon to its target angles, in case it was disabled in the middle of a
    // movement.
    gunAngles = gunAnglesTarget;
    transform()->SetLocalEulerAngles(gunAngles);
    if (auto* s = MeshClip("Ready")) s->speed = readyAnimSpeed;
    CrossFadeMesh("Ready", 0.35f);
}

void Weapon::SetCurrentValues() {
    // The current values go in and the result replaces them, so a repeated call starts from the
    // previous result. Without stats they stay as they are.
    if (WeaponStats* s = stats.Alive()) _values = s->GetValues(_values, attachmentManager);
}

// Looks for each id name inside the object's name, ignoring case. The loop does not stop at a
// match, so if the names at 2 and 7 both fit, id ends as 7; with no match it keeps its value.
void Weapon::SetID() {
    auto lower = [](std::string s) {
        // Taken as unsigned char because tolower is undefined for negative values, which a plain
        // char can hold.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    std::string own = lower(gameObject()->name);
    for (int i = 0; i < kWeaponIDCount; ++i) {
        std::string name = lower(WeaponIDName(static_cast<WeaponID>(i)));
        if (name == own || name.find(own) != std::string::npos) id = static_cast<WeaponID>(i);
    }
}

bool Weapon::Reloading() const {
    Ironsights* sights = IronsightsComponent.Alive();
    return sights && sights->reloading;
}

// Does nothing without the sights, so Reloading() still returns false after a call with true.
void Weapon::SetReloading(bool value) {
    if (Ironsights* sights = IronsightsComponent.Alive()) sights->reloading = value;
}

bool Weapon::Switching() const {
    PlayerWeapons* holder = playerWeapons.Alive();
    return holder && holder->switching;
}

bool Weapon::Zoomed() const {
    FPSPlayer* p = player.Alive();
    return p && p->zoomed;
}

// The flag is the player's, so clearing it ends the zoom state for whichever weapon reads it next.
void Weapon::ClearZoom() {
    if (FPSPlayer* p = player.Alive()) p->zoomed = false;
}

void Weapon::PlayOther(engine::AudioClip* clip, float pitch) {
    engine::AudioSource* fx = otherfx.Alive();
    if (!fx) {
        missing.Error("Weapon: the weapon holder has no second sound source", this);
        return;
    }
    fx->volume = 1.0f;
    // Volume and pitch belong to the shared source and keep these values after the call, even when
    // the clip is null.
    fx->pitch = pitch;
    // Dividing by the source volume cancels it out; since it was just set to 1, the scale is 1.
    if (clip) fx->PlayOneShot(clip, 1.0f / fx->volume);
}

// The strings are the keys that tie stored data and calls by name to these members. Renaming a
// member leaves its key alone, while changing a key, even an oddly spelled one, cuts off data
// stored under it.
void Weapon::Describe(engine::TypeBuilder<Weapon>& t) {
    t.Field("type", &Weapon::type)
        .Field("id", &Weapon::id)
        .Field("startedWeapon", &Weapon::startedWeapon)
        .Field("unlocked", &Weapon::unlocked)
        .Field("stats", &Weapon::stats)
        .Field("weaponDropObj", &Weapon::weaponDropObj)
        .Field("cameraObj", &Weapon::cameraObj)
        .Field("weaponMesh", &Weapon::weaponMesh)
        .Field("ammo", &Weapon::ammo)
        .Field("bulletsPerClip", &Weapon::bulletsPerClip)
        .Field("bulletsToReload", &Weapon::bulletsToReload)
        .Field("maxAmmo", &Weapon::maxAmmo)
        .Field("bulletsLeft", &Weapon::bulletsLeft)
        .Field("force", &Weapon::force)
        .Field("headshotDamage", &Weapon::headshotDamage)
        .Field("canDoHeadShot", &Weapon::canDoHeadShot)
        .Field("projectileCount", &Weapon::projectileCount)
        .Field("fireModeSelectable", &Weapon::fireModeSelectable)
        .Field("semiAuto", &Weapon::semiAuto)
        .Field("burstFire", &Weapon::burstFire)
        .Field("burstAndAuto", &Weapon::burstAndAuto)
        .Field("burstShots", &Weapon::burstShots)
        .Field("silentShots", &Weapon::silentShots)
        .Field("fireableUnderwater", &Weapon::fireableUnderwater)
        .Field("unarmed", &Weapon::unarmed)
        .Field("meleeSwingDelay", &Weapon::meleeSwingDelay)
        .Field("oneSided", &Weapon::oneSided)
        .Field("showAimingCrosshair", &Weapon::showAimingCrosshair)
        .Field("droppable", &Weapon::droppable)
        .Field("addsToTotalWeaps", &Weapon::addsToTotalWeaps)
        .Field("dropWillDupe", &Weapon::dropWillDupe)
        .Field("weaponNormalPosition", &Weapon::weaponNormalPosition)
        .Field("weaponZoomPosition", &Weapon::weaponZoomPosition)
        .Field("weaponSprintPosition", &Weapon::weaponSprintPosition)
        .Field("canZoom", &Weapon::canZoom)
        .Field("zoomFOVScope", &Weapon::zoomFOVScope)
        .Field("zoomFOV", &Weapon::zoomFOV)
        .Field("swayAmountUnzoomed", &Weapon::swayAmountUnzoomed)
        .Field("swayAmountZoomed", &Weapon::swayAmountZoomed)
        .Field("PistolSprintAnim", &Weapon::PistolSprintAnim)
        .Field("gunAnglesTarget", &Weapon::gunAnglesTarget)
        .Field("fireAnimSpeed", &Weapon::fireAnimSpeed)
        .Field("bulletMask", &Weapon::bulletMask)
        .Field("reloadTime", &Weapon::reloadTime)
        .Field("reloadAnimSpeed", &Weapon::reloadAnimSpeed)
        .Field("shellRldAnimSpeed", &Weapon::shellRldAnimSpeed)
        .Field("readyAnimSpeed", &Weapon::readyAnimSpeed)
        .Field("readyTime", &Weapon::readyTime)
        .Field("reloadLastTime", &Weapon::reloadLastTime)
        .Field("muzzleFlash", &Weapon::muzzleFlash)
        .Field("muzzleFlashColor", &Weapon::muzzleFlashColor)
        .Field("muzzleLightObj", &Weapon::muzzleLightObj)
        .Field("muzzleLightDelay", &Weapon::muzzleLightDelay)
        .Field("muzzleLightReduction", &Weapon::muzzleLightReduction)
        .Field("shellPrefabRB", &Weapon::shellPrefabRB)
        .Field("shellPrefabMesh", &Weapon::shellPrefabMesh)
        .Field("shellEjectPosition", &Weapon::shellEjectPosition)
        .Field("shellScale", &Weapon::shellScale)
        .Field("shellEjectDelay", &Weapon::shellEjectDelay)
        .Field("shellForce", &Weapon::shellForce)
        .Field("shellUp", &Weapon::shellUp)
        .Field("shellSide", &Weapon::shellSide)
        .Field("shellForward", &Weapon::shellForward)
        .Field("shellRotateUp", &Weapon::shellRotateUp)
        .Field("shellRotateSide", &Weapon::shellRotateSide)
        .Field("shellDuration", &Weapon::shellDuration)
        .Field("shotSpread", &Weapon::shotSpread)
        .Field("kickUp", &Weapon::kickUp)
        .Field("kickSide", &Weapon::kickSide)
        .Field("kickBackAmtUnzoom", &Weapon::kickBackAmtUnzoom)
        .Field("kickBackAmtZoom", &Weapon::kickBackAmtZoom)
        .Field("useViewClimb", &Weapon::useViewClimb)
        .Field("viewClimbUp", &Weapon::viewClimbUp)
        .Field("viewClimbSide", &Weapon::viewClimbSide)
        .Field("viewClimbRight", &Weapon::viewClimbRight)
        .Field("useRecoilIncrease", &Weapon::useRecoilIncrease)
        .Field("shotsBeforeRecoil", &Weapon::shotsBeforeRecoil)
        .Field("viewKickIncrease", &Weapon::viewKickIncrease)
        .Field("aimDirRecoilIncrease", &Weapon::aimDirRecoilIncrease)
        .Field("shootsArrows", &Weapon::shootsArrows)
        .Field("ThrowAnim", &Weapon::ThrowAnim)
        .Field("projectileObj", &Weapon::projectileObj)
        .Field("heldProjectileMesh", &Weapon::heldProjectileMesh)
        .Field("projetileOrigin", &Weapon::projetileOrigin)
        .Field("projectileSpeed", &Weapon::projectileSpeed)
        .Field("impactObj", &Weapon::impactObj)
        .Field("impactDuration", &Weapon::impactDuration)
        .Field("bulletCameraPrefab", &Weapon::bulletCameraPrefab)
        .Field("bulletTimeSpeed", &Weapon::bulletTimeSpeed)
        .Field("pickupSniperEffect", &Weapon::pickupSniperEffect)
        .Field("fireSnd", &Weapon::fireSnd)
        .Field("reloadSnd", &Weapon::reloadSnd)
        .Field("reloadLastSnd", &Weapon::reloadLastSnd)
        .Field("noammoSnd", &Weapon::noammoSnd)
        .Field("readySnd", &Weapon::readySnd)
        .Field("mySprite", &Weapon::mySprite)
        .Field("_values", &Weapon::_values)
        .Field("attachmentManager", &Weapon::attachmentManager)
        .Field("aiFire", &Weapon::aiFire)
        .Method("Reload", &Weapon::Reload)
        .Method("FireOneShot", &Weapon::FireOneShot)
        .Method("crosshairChange", &Weapon::crosshairChange)
        .Method("Fire", &Weapon::Fire)
        .Method("SpawnShell", &Weapon::SpawnShell)
        .Method("HideProjectile", &Weapon::HideProjectile)
        .Method("DisableIronSights", &Weapon::DisableIronSights)
        .Method("ZoomAimSniperFix", &Weapon::ZoomAimSniperFix)
        .Method("SetID", &Weapon::SetID);
}

}  // namespace game
