// The weapon's physics step: the HUD's ammunition, reload cancellation and the automatic reload,
// the sprint pose and recovery, the dry click and the fire-mode button.
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/player/AmmoText.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/IHudTexts.h"
#include "game/player/IPlayerHud.h"
#include "game/player/InputControl.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

namespace game {

void Weapon::ShowAmmo() {
    if (IHudTexts* texts = IHudTexts::instance(); texts && texts->AmmoText())
        texts->AmmoText()->text = "AMMO: " + std::to_string(bulletsLeft) + "/" + std::to_string(ammo);
    else
        missing.Error("Weapon: no HUD ammunition text to write", this);
    AmmoText::ShowAll(bulletsLeft, ammo);
    // The bar shows the loaded share of the clip, so 15 of 30 gives 0.5. A clip size of zero shows
    // an empty bar instead of dividing by zero.
    if (IPlayerHud* hud = managerUI.get())
        if (engine::Slider* bar = hud->AmmoBar())
            bar->SetValue(bulletsPerClip != 0 ? static_cast<float>(bulletsLeft) / static_cast<float>(bulletsPerClip)
                                              : 0.0f);
}

// Safe to repeat in every step: recoveryTime is stamped only when sprintState turns from false to
// true, so further calls do not push the recovery forward.
void Weapon::MarkReady() {
    if (!sprintState) {
        recoveryTime = engine::Time::time();
        sprintState = true;
    }
    canShoot = true;
}

void Weapon::TakeAllReserve() {
    bulletsLeft += ammo;
    ammo = 0;
}

// With a clip of 30 and 10 loaded, 20 are needed: a reserve of 50 becomes 30 and the clip is full,
// while a reserve of 15 ends at 0 with 25 loaded.
void Weapon::FillClipFromReserve() {
    bulletsNeeded = bulletsPerClip - bulletsLeft;
    if (ammo < bulletsNeeded) {
        TakeAllReserve();
    } else {
        ammo -= bulletsNeeded;
        bulletsLeft = bulletsPerClip;
    }
}

// BulletTime comes before the time check, so it runs even when a stopped clock ends the step. The
// ammunition is shown before the unarmed check, so the HUD is written for an unarmed slot as well.
void Weapon::FixedUpdate() {
    BulletTime();
    if (engine::Time::timeScale() <= 0.0f || engine::Time::fixedDeltaTime() <= 0.0f) return;
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    FPSPlayer* p = player.Alive();
    InputControl* in = InputComponent.Alive();
    if (!walker || !p || !in) {
        missing.Error("Weapon: the player, its walker or its input is missing", this);
        return;
    }
    horizontal = walker->inputX;
    vertical = walker->inputY;
    ShowAmmo();
    if (unarmed) return;

    float now = engine::Time::time();
    if (p->hitPoints >= 1.0f) {
        // Must be set before CancelReload, which reads it: while it is true, sprinting alone does
        // not cancel a reload.
        lastReload = now < reloadLastStartTime + reloadLastTime;
        // CancelReload runs first for its side effects, and a true result also keeps the automatic
        // reload from starting in this step. That reload needs an empty clip, some reserve, and
        // both the fire interval and the ready time elapsed.
        if (!CancelReload(*walker, in->fireHold) && bulletsLeft < 1 &&
            now > shootStartTime + fireRate() && canShoot && ammo > 0 && !Reloading() && !Switching() &&
            now > startTime + readyTime) {
            StartRoutine("Reload", Reload());
            if (IsMagazine())
                if (auto* s = MeshClip("Reload")) s->speed = reloadAnimSpeed;
            if (auto* s = MeshClip("Ready")) s->speed = readyAnimSpeed;
        }
        if (walker->canRun) StopRoutine("SpawnShell");
        // Reloading() is asked again rather than kept from above, because the cancel or the new
        // routine may have changed it.
        UpdatePose(*walker, in->fireHold, Reloading());

        if (!in->fireHold) {
            // Releasing the button arms the dry click. The click disarms it again, so holding fire
            // on an empty weapon clicks once per press.
            cantFireState = true;
            waterFireState = false;
        } else if (cantFireState && canShoot && bulletsLeft < 1 && ammo < 1 && SprintClipTime() < 0.35f) {
            PlayOther(noammoSnd.Alive(), 1.0f);
            shooting = false;
            cantFireState = false;
        }
        FireModeButton(*in, Reloading());
        if (now > shootStartTime + 0.75f) bulletsJustFired = 0;
    }
    // Comes after UpdatePose because it reads the canShoot set there. It stands outside the health
    // check, so the sprint clip is still updated when hit points are below 1.
    UpdateSprintClip(*walker, Reloading());
}

// Returns whether a reason to cancel holds, even with no reload running; the caller uses this to
// hold back an automatic reload during a sprint. The work below is done only when a reload is
// under way.
bool Weapon::CancelReload(FPSRigidBodyWalker& walker, bool fireHeld) {
    // Three reasons: sprinting on the move, firing during a reload without a magazine, or a hidden
    // weapon. Firing has to wait for two portions: with bulletsToReload at 1, two bullets must be
    // in first.
    bool fires = (walker.sprintActive && !fireHeld && !lastReload && !walker.cancelSprint && walker.moving) ||
                 (fireHeld && !IsMagazine() && Reloading() && bulletsReloaded >= 2 * bulletsToReload) ||
                 walker.hideWeapon;
    if (!fires || !Reloading()) return fires;
    SetReloading(false);
    StopRoutine("Reload");
    if (!IsMagazine()) {
        bulletsReloaded = 0;
        if (auto* s = MeshClip("Neutral")) s->speed = 1.5f;
        CrossFadeMesh("Neutral", 0.0f);
    }
    // Jumps each camera clip to its end so that none goes on moving the view after the cancel.
    if (engine::Transform* cam = mainCamTransform.Alive())
        if (auto* anim = cam->gameObject()->GetComponent<engine::Animation>())
            for (const char* name :
                 {"CameraReloadMP5", "CameraReloadAK47", "CameraReloadPistol", "CameraReloadSingle", "CameraSwitch"})
                if (auto* s = anim->GetState(name)) s->SetNormalizedTime(1.0f);
    float now = engine::Time::time();
    // A magazine reload cancelled past its halfway point still counts: with a reloadTime of 2 s, a
    // cancel after 1.2 s fills the clip, one after 0.8 s does not. sprintReloadState stops a
    // second such fill until UpdatePose clears it.
    if (IsMagazine() && now > reloadStartTime + 0.5f * reloadTime && !sprintReloadState) {
        FillClipFromReserve();
        sprintReloadState = true;
        return true;
    }
    if (engine::AudioSource* fx = otherfx.Alive()) fx->clip = nullptr;
    if (IsMagazine()) {
        // The negative speed plays the reload backwards, at one and a half times its normal rate.
        if (auto* s = MeshClip("Reload")) s->speed = reloadAnimSpeed * -1.5f;
        CrossFadeMesh("Reload", 0.35f);
    }
    return true;
}

// Decides whether the weapon can fire from the walker's state. A hidden weapon is settled first
// and skips the rest; it blocks firing only while lowered for a climb. Otherwise moving in a
// sprint or while prone lowers the weapon, and standing still in those states leaves it ready.
void Weapon::UpdatePose(FPSRigidBodyWalker& walker, bool fireHeld, bool reloading) {
    Ironsights* sights = IronsightsComponent.Alive();
    bool gunZoomed = Zoomed() && !IsMelee();
    if (walker.hideWeapon) {
        if (walker.lowerGunForClimb) {
            if (sights) sights->climbMove = IsMelee() ? -1.4f : -0.4f;
            canShoot = false;
            sprintState = false;
        } else {
            MarkReady();
        }
        return;
    }
    if (sights) sights->climbMove = 0.0f;
    // Any one of these is enough to keep the weapon up. Holding fire ends the sprint pose but not
    // the prone one, so crawling with fire held still blocks shooting.
    bool notSprinting = (!walker.sprintActive && !walker.prone) || reloading || walker.crouched || gunZoomed ||
                        walker.cancelSprint || (!walker.grounded && walker.jumping) ||
                        walker.fallingDistance > 0.75f || (fireHeld && !walker.prone);
    if (notSprinting) {
        MarkReady();
        sprintReloadState = false;
    } else if (vertical != 0.0f || (horizontal != 0.0f && walker.prone)) {
        sprintState = false;
        canShoot = !reloading && gunZoomed;
    } else {
        MarkReady();
    }
}

// Acts only when the pose changes; sprintAnimState remembers which way the clip was last sent, so
// the cross-fade is not restarted in each step.
void Weapon::UpdateSprintClip(FPSRigidBodyWalker& walker, bool reloading) {
    engine::AnimationState* clip = SprintClip();
    auto* anim = GetComponent<engine::Animation>();
    const char* name = PistolSprintAnim ? "PistolSprinting" : "RifleSprinting";
    float sprintSpeed = PistolSprintAnim ? 4.0f : 2.0f;
    bool sprintPose = !canShoot && !walker.hideWeapon && !walker.crouched &&
                      !(walker.midPos < walker.standingCamHeight && walker.proneRisen) && !reloading &&
                      !walker.cancelSprint && walker.moving;
    PlayerWeapons* holder = playerWeapons.Alive();
    if (sprintPose) {
        if (sprintAnimState) return;
        if (holder) holder->sprintSwitchTime = engine::Time::time();
        if (clip && anim) {
            // Backward play may have left the time below 0. Starting from there would delay the
            // visible motion, so it is brought back to the clip's first frame.
            if (clip->normalizedTime() < 0.0f) clip->SetNormalizedTime(0.0f);
            clip->speed = sprintSpeed;
            anim->CrossFade(name, 0.35f);
        }
        sprintAnimState = true;
        if (holder && holder->switching && reloading) CrossFadeMesh("Reload", 0.35f);
    } else if (sprintAnimState) {
        if (holder) holder->sprintSwitchTime = engine::Time::time();
        if (clip && anim) {
            // The same for the way back: a time of 1.4 is set to 1, so the reversed clip starts
            // moving at once.
            if (clip->normalizedTime() > 1.0f) clip->SetNormalizedTime(1.0f);
            clip->speed = -sprintSpeed;
            anim->CrossFade(name, 0.35f);
        }
        sprintAnimState = false;
    }
}

// Acts once per press: fireModeState is cleared after a change and set again only when both
// buttons are up. With burstAndAuto the order is semi-automatic, burst, automatic, then
// semi-automatic again; without it, and with burstFire off, the button toggles between
// semi-automatic and automatic.
void Weapon::FireModeButton(const InputControl& in, bool reloading) {
    if (!in.fireModePress && !in.xboxDpadUpPress) {
        fireModeState = true;
        return;
    }
    if (!fireModeState || !canShoot || reloading || SprintClipTime() >= 0.35f) return;
    // Burst progress is cleared before the fireModeSelectable check, so this happens on weapons
    // with a fixed mode too.
    burstState = false;
    burstShotsFired = 0;
    if (!fireModeSelectable) return;
    if (semiAuto) {
        semiAuto = false;
        if (burstAndAuto && !burstFire) burstFire = true;
        muzzleFlashReduction = projectileCount >= 2 ? 2.0f : 6.5f;
    } else if (burstAndAuto && burstFire) {
        burstFire = false;
        muzzleFlashReduction = projectileCount >= 2 ? 2.0f : 3.5f;
    } else {
        semiAuto = true;
        muzzleFlashReduction = projectileCount >= 2 ? 2.0f : 3.5f;
    }
    fireModeState = false;
    PlayOther(noammoSnd.Alive(), 1.0f);
}

}  // namespace game
