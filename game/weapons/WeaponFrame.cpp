// The weapon's frame step: the empty-weapon refill, the reload button, the trigger with its fire
// modes, the fire gate and the reload routine.
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/Format.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/IPlayerHud.h"
#include "game/player/InputControl.h"
#include "game/weapons/IConnectivity.h"
#include "game/weapons/IEarnAmmo.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

namespace game {

// Runs at the top of each Update, before the pause check, so the button is also hidden while time
// stands still. The reward is requested only for an armed weapon with clip and reserve both at
// zero and a connection; a missing probe counts as no connection.
void Weapon::EmptyWeaponRefill() {
    IPlayerHud* hud = managerUI.get();
    IEarnAmmo* earn = hud ? hud->EarnAmmoButton() : nullptr;
    IConnectivity* probe = IConnectivity::instance();
    if (!probe) missing.Error("Weapon: no connectivity probe; the empty weapon is not refilled", this);
    bool internet = probe && probe->InternetAvailable();
    // The empty hand never has rounds: refilling it would run every frame for nothing.
    if (unarmed || bulletsLeft > 0 || ammo > 0 || !internet) {
        if (earn)
            if (engine::GameObject* button = earn->ButtonObject()) button->SetActive(false);
        return;
    }
    if (!earn) {
        missing.Error("Weapon: no earn-ammo button to refill the empty weapon", this);
        return;
    }
    earn->RewardAmmo();
    engine::Log::Info("Reward ammo without ads", this);
}

// Runs the refill, then the reload button, the trigger and the flash fade, and last the gun sway.
// A time scale of zero stops all but the refill. An unarmed or dead player skips the input part,
// yet the sway goes on for a dead one.
void Weapon::Update() {
    EmptyWeaponRefill();
    float scale = engine::Time::timeScale();
    if (scale <= 0.0f) return;
    // Ties the pitch to the time scale, so at half speed the sounds play at half pitch.
    if (engine::AudioSource* fx = otherfx.Alive()) fx->pitch = scale;
    if (engine::AudioSource* fx = firefx.Alive()) fx->pitch = scale;

    FPSPlayer* p = player.Alive();
    InputControl* in = InputComponent.Alive();
    if (!unarmed && p && in && p->hitPoints > 0.0f) {
        // A reload needs a round in reserve, room in the clip, the last shot's interval over and
        // the trigger free.
        float now = engine::Time::time();
        if (in->reloadPress && !Reloading() && ammo >= 1 && bulletsLeft < bulletsPerClip &&
            now > shootStartTime + fireRate() && !in->fireHold) {
            sprintReloadState = true;
            StartRoutine("Reload", Reload());
        }
        // Reloading() is asked again here because a started routine runs its first part at once
        // and may just have set the flag.
        Trigger(*in, Reloading());
        // Keeps shooting true for 0.4 seconds after the last shot, so it does not flicker between
        // the shots of a fast weapon.
        if (engine::Time::time() > shootStartTime + 0.4f) shooting = false;
        if (!IsMelee()) MuzzleFade();
    }

    float dt = engine::Time::smoothDeltaTime();
    // SmoothDampAngle divides by the time step, so a zero step must not reach it. The velocity
    // fields carry over between frames and belong to one axis each.
    if (dt > 0.0f && !unarmed) {
        gunAngles.x = engine::Mathf::SmoothDampAngle(gunAngles.x, gunAnglesTarget.x, gunAngleVel.x, 0.14f,
                                                     engine::Mathf::Infinity, dt);
        gunAngles.y = engine::Mathf::SmoothDampAngle(gunAngles.y, gunAnglesTarget.y, gunAngleVel.y, 0.14f,
                                                     engine::Mathf::Infinity, dt);
        gunAngles.z = engine::Mathf::SmoothDampAngle(gunAngles.z, gunAnglesTarget.z, gunAngleVel.z, 0.14f,
                                                     engine::Mathf::Infinity, dt);
        transform()->SetLocalEulerAngles(gunAngles);
    }
}

// Turns the held trigger into Fire calls for three modes. Automatic calls Fire on each frame and
// leaves the pace to its interval check; semi-automatic calls it once per press; burst goes on
// after the trigger is let go.
void Weapon::Trigger(const InputControl& in, bool reloading) {
    // waterFireState silences only aiFire; the player's own input still counts as pressed.
    bool pressed = in.fireHold || engine::Input::GetKey(engine::KeyCode::F) || (aiFire && !waterFireState);
    if (!pressed) {
        semiState = false;
        burstHold = false;
    } else if (semiAuto) {
        if (!semiState) {
            // Fire must come before the flag, since Fire refuses a semi-automatic weapon whose
            // semiState is set. The flag is set even when Fire refuses, so the trigger has to be
            // released before the next try.
            Fire();
            semiState = true;
        }
    } else if (!burstFire) {
        Fire();
    } else if (!burstState && !burstHold) {
        // burstHold stays set until release, so one long press cannot start a second burst.
        burstState = true;
        if (burstShotsFired < burstShots) burstHold = true;
    }
    if (!burstState) return;
    float now = engine::Time::time();
    engine::AnimationState* rifle = nullptr;
    if (auto* anim = GetComponent<engine::Animation>()) rifle = anim->GetState("RifleSprinting");
    // Anything that stops the weapon from firing abandons the burst and zeroes its count, so the
    // next press starts a full one.
    if (!canShoot || reloading || Switching() || (rifle && rifle->normalizedTime() > 0.35f) ||
        now < startTime + readyTime) {
        burstState = false;
        burstShotsFired = 0;
        return;
    }
    // With burstShots 3, Fire is called each frame while the count is 0 to 2. At 3 the burst ends
    // once fireHold is off.
    if (burstShotsFired < burstShots) {
        Fire();
    } else if (!in.fireHold) {
        burstState = false;
        burstShotsFired = 0;
    }
}

// The single gate for all fire modes; it is cheap to call each frame because it returns until each
// condition holds. A shot that passes also cancels a running reload.
void Weapon::Fire() {
    float now = engine::Time::time();
    if (bulletsLeft < 1 || (semiAuto && semiState) || lastReload || now < shootStartTime + fireRate()) return;
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    // While the breath is held, only a weapon that is fireable under water and not lowered for
    // swimming gets through. The click plays once, because cantFireState is cleared with it.
    if (walker && walker->holdingBreath && !(fireableUnderwater && !walker->lowerGunForSwim)) {
        if (cantFireState) {
            PlayOther(noammoSnd.Alive(), 1.0f);
            cantFireState = false;
            waterFireState = true;
        }
        return;
    }
    if (Reloading()) {
        // A magazine reload cannot be interrupted. A shell reload can, but only with two loads in
        // the clip: with bulletsToReload 1 that means at least 2 rounds.
        if (IsMagazine()) return;
        if (!(bulletsLeft >= 2 * bulletsToReload && now > reloadEndTime + reloadTime)) return;
    }
    if (!canShoot || Switching()) return;
    if (LaunchesProjectile() && projectileObj && !ProjectileSpeedValid()) return;
    recoveryTimeAmt = PistolSprintAnim ? 0.2f : 0.4f;
    // Back to zero so that the next shell reload loads its first shell without waiting.
    if (!IsMagazine()) bulletsReloaded = 0;
    if (!(now > recoveryTime + recoveryTimeAmt && now > startTime + readyTime)) return;

    StartRoutine("FireOneShot", FireOneShot());
    // Without this the shell reload would go on loading after the shot.
    StopRoutine("Reload");
    SetReloading(false);
    if (engine::AudioSource* fx = otherfx.Alive()) fx->clip = nullptr;
    if (!IsMelee()) {
        MuzzFlash();
        if (id != WeaponID::Crossbow) StartRoutine("SpawnShell", SpawnShell());
        ++bulletsJustFired;
    }
    // Dated back by a twentieth of a frame, so a frame that lands just short of the interval still
    // fires. With a 0.02 second frame that is 0.001: at a rate of 0.1 the next shot is allowed
    // from 0.099.
    shootStartTime = now - engine::Time::deltaTime() / 20.0f;
    shooting = true;
}

// A magazine reload waits once and fills the clip. A shell reload handles one load per run and
// starts itself again. With a clip of 8 holding 5 and bulletsToReload 1, the first run loads at
// once to 6, the next two wait and reach 8, and a last one finds nothing needed and clears the
// state.
engine::Routine Weapon::Reload() {
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    if (!walker) {
        missing.Error("Weapon: no walker; the weapon cannot reload", this);
        co_return;
    }
    if (engine::Time::timeSinceLevelLoad() <= 2.0f) co_return;
    if (walker->sprintActive && (std::abs(horizontal) > 0.75f || std::abs(vertical) > 0.75f) && !walker->cancelSprint)
        co_return;
    if (walker->hideWeapon || ammo < 1) co_return;

    ClearZoom();
    float scale = engine::Time::timeScale();
    if (IsMagazine()) {
        PlayOther(reloadSnd.Alive(), scale);
        CameraClip(PistolSprintAnim                                           ? "CameraReloadPistol"
                   : type == WeaponType::Pistols || type == WeaponType::Revolvers ? "CameraReloadAK47"
                                                                              : "CameraReloadMP5",
                   1.0f);
        if (auto* s = MeshClip("Reload")) {
            s->time = 0.0f;
            s->speed = reloadAnimSpeed;
        }
        CrossFadeMesh("Reload", 0.35f);
    }
    SetReloading(true);
    reloadStartTime = engine::Time::time();
    burstState = false;
    burstShotsFired = 0;
    // The first shell goes in without a wait, because bulletsReloaded is still 0; later runs wait
    // here.
    if (IsMagazine() || bulletsReloaded > 0) {
        co_await engine::WaitForSeconds(reloadTime);
        if (engine::GameObject* held = heldProjectileMesh.Alive()) held->SetActive(true);
    }

    bulletsNeeded = bulletsPerClip - bulletsLeft;
    if (IsMagazine()) {
        SetReloading(false);
        FillClipFromReserve();
        co_return;
    }
    // The last partial load: with 2 per load and 1 missing, only 1 leaves the reserve and the clip
    // is not overfilled.
    if (bulletsNeeded < bulletsToReload) {
        if (ammo < bulletsNeeded) {
            TakeAllReserve();
        } else {
            ammo -= bulletsNeeded;
            bulletsLeft = bulletsPerClip;
            bulletsReloaded += bulletsToReload;
        }
    } else if (ammo < bulletsToReload) {
        TakeAllReserve();
    } else {
        bulletsLeft += bulletsToReload;
        ammo -= bulletsToReload;
        bulletsReloaded += bulletsToReload;
    }
    if (bulletsNeeded <= 0) {
        SetReloading(false);
        bulletsReloaded = 0;
        co_return;
    }

    // The next shell's step runs its first part now and then waits its own reload time.
    StartRoutine("Reload", Reload());
    engine::AudioSource* fx = otherfx.Alive();
    if (fx) fx->clip = reloadSnd;
    // bulletsNeeded was counted before this run's load, so a value equal to bulletsToReload means
    // the clip is now full.
    if (bulletsToReload < bulletsNeeded && ammo > 0) {
        if (auto* s = MeshClip("Reload")) s->speed = shellRldAnimSpeed;
    } else {
        if (auto* s = MeshClip("Reload")) s->speed = 1.0f;
        reloadLastStartTime = engine::Time::time();
        // Must follow StartRoutine, whose first part sets the flag to true again. Clearing it here
        // frees the weapon while the last animation plays.
        SetReloading(false);
    }
    if (fx) {
        fx->volume = 1.0f;
        fx->pitch = engine::Random::Range(0.95f * engine::Time::timeScale(), engine::Time::timeScale());
        if (engine::AudioClip* clip = fx->clip.Alive()) fx->PlayOneShot(clip, 1.0f);
    }
    if (auto* s = MeshClip("Reload")) s->time = 0.0f;
    CrossFadeMesh("Reload", 0.35f);
    engine::Log::Info(Format::Log("Reloading", true, engine::Color(0, 0, 1, 1)), this);
    CameraClip("CameraReloadSingle", 1.0f);
    // Fire measures from this moment before it lets a shot break into a shell reload.
    reloadEndTime = engine::Time::time();
}

}  // namespace game
