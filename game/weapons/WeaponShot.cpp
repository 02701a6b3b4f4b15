// What one shot does: sound, swing or fire animation, camera kick and view climb, the clip, then
// one ray per projectile (a sphere cast for melee weapons) with a second ray through water, and the
// dispatch of every hit by the physics layer of the object hit.
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/IGameplayHud.h"
#include "game/player/IPlayerHud.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/AppleFall.h"
#include "game/weapons/BreakableObject.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/HeadShot.h"
#include "game/weapons/HealthPickup.h"
#include "game/weapons/MineExplosion.h"
#include "game/weapons/Stats.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponEffects.h"
#include "game/weapons/WeaponPickupC17.h"

namespace game {

namespace {
/// (n − k + 1)^(1.2 / divisor) once a string of fire passed k shots, 1.2 before.
float Growth(int shots, int before, float divisor) {
    // Example: shots 5, before 2 and divisor 1.2 give 4^1 = 4. A larger divisor slows the growth,
    // and zero would divide by zero, so both callers test for it first.
    if (shots > before) return std::pow(static_cast<float>(shots - before + 1), 1.2f / divisor);
    return 1.2f;
}
}  // namespace

// Runs as a routine because a melee swing must wait before it strikes; other shots reach the ray
// loop without a pause. A thrown weapon (ThrowAnim) borrows the right swing clips but otherwise
// goes the way of a gun: kick, one round spent, rays instead of a sphere cast.
engine::Routine Weapon::FireOneShot() {
    if (!canShoot) co_return;
    if (heldProjectileMesh) StartRoutine("HideProjectile", HideProjectile());
    float scale = engine::Time::timeScale();
    if (engine::AudioSource* fx = firefx.Alive()) {
        fx->clip = fireSnd;
        // Pitch follows the time scale, so slow motion lowers the sound: 0.48 to 0.5 at half
        // speed.
        fx->pitch = engine::Random::Range(0.96f * scale, scale);
        // Dividing by the source volume cancels it out: at volume 0.6 the factor is 1.5 and the
        // product stays 0.9. A silent source takes plain 0.9 to avoid dividing by zero.
        if (engine::AudioClip* clip = fireSnd.Alive()) fx->PlayOneShot(clip, fx->volume > 0.0f ? 0.9f / fx->volume : 0.9f);
    } else {
        missing.Error("Weapon: the weapon holder has no shot sound source", this);
    }
    // Reset once per shot, before any ray, since HitObject uses the count to limit flesh impacts
    // across all rays of this shot.
    hitCount = 0;

    bool swing = IsMelee() && !ThrowAnim;
    if (swing) {
        CameraClip(swingSide ? "CameraMeleeSwingRight" : "CameraMeleeSwingLeft", swingSide ? 1.7f : 1.6f);
        const char* clip = swingSide ? "MeleeSwingRight" : "MeleeSwingLeft";
        if (auto* s = MeshClip(clip)) {
            s->time = 0.0f;
            s->speed = fireAnimSpeed;
        }
        CrossFadeMesh(clip, 0.1f);
        if (!oneSided) swingSide = !swingSide;
        co_await engine::WaitForSeconds(meleeSwingDelay);
    } else {
        if (ThrowAnim) {
            CameraClip("CameraMeleeSwingRight", 1.7f);
            if (auto* s = MeshClip("MeleeSwingRight")) {
                s->time = 0.0f;
                s->speed = fireAnimSpeed;
                CrossFadeMesh("MeleeSwingRight", 0.1f);
            }
        } else if (auto* s = MeshClip("Fire")) {
            s->time = 0.0f;
            s->speed = fireAnimSpeed;
            CrossFadeMesh("Fire", 0.35f);
        }
        WeaponKick();
        // One round per shot whatever projectileCount is: eight rays still cost one.
        bulletsLeft -= 1;
        if (burstFire) ++burstShotsFired;
    }

    for (int i = 0; i < projectileCount; ++i) {
        engine::Vector3 direction = SprayDirection();
        // Arrow tracers are drawn here for each projectile, hit or miss; HitObject leaves them out
        // of its bullet tracers.
        if (shootsArrows)
            if (WeaponEffects* effects = WeaponEffectsComponent.Alive())
                effects->ArrowTracers(direction, muzzleFlash.Alive(), Submerged());
        if (swing)
            CastMelee(direction);
        else
            CastRay(direction);
    }
}

void Weapon::CastRay(const engine::Vector3& direction) {
    engine::Transform* cam = mainCamTransform.Alive();
    if (!cam) {
        missing.Error("Weapon: no main camera to shoot from", this);
        return;
    }
    engine::RaycastHit hit;
    // A miss ends an ordinary shot; a launcher must still send off its projectile, so it passes on
    // a null hit.
    if (!engine::Physics::Raycast(cam->position(), direction, hit, range(), bulletMask)) {
        if (LaunchesProjectile()) ProjectileShot(nullptr, direction);
        return;
    }
    HitObject(hit, direction);
    const engine::RaycastHit* latest = &hit;
    engine::RaycastHit below;
    // The surface itself has already been handled as a hit. The second ray gets the full range
    // again, so with range 100 and water at 80 the shot can reach 180.
    if (hit.collider && hit.collider->gameObject()->CompareTag("Water")) {
        // The second ray starts on the surface, which it does not report again.
        if (engine::Physics::Raycast(hit.point, direction, below, range(), liquidMask))
            HitObject(below, direction);
        else
            below = engine::RaycastHit();
        // From here the hit below the surface stands for the shot, blank or not, so ProjectileShot
        // never judges it by the water's own layer.
        latest = &below;
    }
    ProjectileShot(latest, direction);
}

void Weapon::CastMelee(const engine::Vector3& direction) {
    engine::Transform* cam = mainCamTransform.Alive();
    engine::CapsuleCollider* body = capsule.Alive();
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    if (!cam || !body || !walker) {
        missing.Error("Weapon: the camera, the player's capsule or the walker is missing for a swing", this);
        return;
    }
    engine::RaycastHit hit;
    float reach = range() + range() * walker->playerHeightMod * 0.5f;
    // The thin ray is tried only when the sphere finds nothing, and with the plain range. One cast
    // yields at most one HitObject call.
    if (engine::Physics::SphereCast(cam->position(), body->radius() / 3.0f, direction, hit, reach, bulletMask) ||
        engine::Physics::Raycast(cam->position(), direction, hit, range(), bulletMask))
        HitObject(hit, direction);
}

// Picks a random direction around the weapon's forward axis, with the spread narrowed by zooming,
// semi-automatic fire and crouching. With shotSpread 3, a standing player gets 3, or 1.5 in
// selectable semi-automatic; zoomed with a gun, 1 or 0.6. Crouching takes three quarters of that.
engine::Vector3 Weapon::SprayDirection() {
    bool selectableSemi = fireModeSelectable && semiAuto;
    float s;
    if (Zoomed() && !IsMelee())
        s = selectableSemi ? shotSpread / 5.0f : shotSpread / 3.0f;
    else
        s = selectableSemi ? shotSpread * 0.5f : shotSpread;
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    shotSpreadAmt = walker && walker->crouched ? s * 0.75f : s;
    // Growth returns 1.2 even for the first shots, so useRecoilIncrease widens the spread from the
    // start of a string; 1 stays only when it is off or the divisor is 0.
    float m = 1.0f;
    if (useRecoilIncrease) {
        if (aimDirRecoilIncrease != 0.0f)
            m = Growth(bulletsJustFired, shotsBeforeRecoil, aimDirRecoilIncrease);
        else
            missing.Error("Weapon: aimDirRecoilIncrease is 0; the spread does not grow", this);
    }
    float r1 = engine::Random::value();
    float r2 = engine::Random::value();
    // 1 - 2r turns a value from 0 to 1 into one from 1 to -1. The offset stands against a forward
    // length of 1, so 0.05 sideways is about 2.9 degrees.
    engine::Vector3 local(m * shotSpreadAmt * (1.0f - 2.0f * r1), m * shotSpreadAmt * (1.0f - 2.0f * r2), 1.0f);
    return transform()->TransformDirection(local);
}

void Weapon::WeaponKick() {
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    engine::Transform* cam = mainCamTransform.Alive();
    if (!walker || !cam) {
        missing.Error("Weapon: the walker or the main camera is missing for the kick", this);
        return;
    }
    // Aiming a gun or lying prone with it takes the plain kick; otherwise it is multiplied by
    // 1.75, or by 2.75 when crouched and moving. A kickUp of 2 thus becomes 3.5 or 5.5.
    if (!IsMelee() && (Zoomed() || walker->prone)) {
        kickUpAmt = kickUp;
        kickSideAmt = kickSide;
    } else {
        float factor = walker->crouched && (horizontal != 0.0f || vertical != 0.0f) ? 2.75f : 1.75f;
        kickUpAmt = kickUp * factor;
        kickSideAmt = kickSide * factor;
    }
    float side = engine::Random::Range(-2.0f * kickSideAmt, 2.0f * kickSideAmt);
    float up = engine::Random::Range(1.5f * kickUpAmt, 2.0f * kickUpAmt);
    kickRotation = engine::Quaternion::Euler(cam->localEulerAngles() - engine::Vector3(up, side, 0.0f));
    // Only a tenth of the way to kickRotation is turned per shot, so an upward kick of 4 moves the
    // camera by roughly 0.4 degrees.
    cam->SetLocalRotation(engine::Quaternion::Slerp(cam->localRotation(), kickRotation, 0.1f));

    if (!useViewClimb) return;
    float sideClimb = side * 0.25f;
    float upClimb = up * 0.125f;
    float addY = 0.0f, addX = 0.0f;
    if (useRecoilIncrease) {
        // Prone keeps 0.5, below the 1.2 Growth starts from. With up 4, viewClimbUp 1 and factor
        // 1.2, addY is 1.2 / 6 * 0.5 = 0.1.
        float d = 0.5f;
        if (!walker->prone) {
            if (viewKickIncrease != 0.0f) {
                d = Growth(bulletsJustFired, shotsBeforeRecoil, viewKickIncrease);
            } else {
                missing.Error("Weapon: viewKickIncrease is 0; the view climb does not grow", this);
                d = 1.0f;
            }
        }
        if (viewClimbUp > 0.0f) addY = (d / 6.0f) * upClimb * viewClimbUp;
        if (viewClimbSide > 0.0f || viewClimbRight > 0.0f)
            addX = (d * 0.5f) * (sideClimb * viewClimbSide + viewClimbRight);
    } else {
        if (viewClimbUp > 0.0f) addY = upClimb * viewClimbUp;
        if (viewClimbSide > 0.0f || viewClimbRight > 0.0f) addX = sideClimb * viewClimbSide + viewClimbRight;
    }
    for (SmoothMouseLook* look : {MouseLookComponent.Alive(), aimingSmoothmouseLook.Alive()}) {
        if (!look) continue;
        look->recoilY += addY;
        look->recoilX += addX;
    }
}

// Pushes and damages the object, then draws the effects; a launcher's ray goes straight to the
// effects. One ray can come here twice, once for a water surface and once for what lies below.
void Weapon::HitObject(const engine::RaycastHit& hit, const engine::Vector3& direction) {
    if (!hit.collider) return;
    if (!LaunchesProjectile()) {
        // A force acts over one physics step, so dividing by the step length makes the push
        // independent of it: force 200 adds an impulse of about 2 at any fixedDeltaTime.
        if (engine::Rigidbody* body = hit.rigidbody; body && body->useGravity())
            body->AddForceAtPosition(static_cast<float>(force) * direction / (engine::Time::fixedDeltaTime() * 100.0f),
                                     hit.point, engine::ForceMode::Force);
        DispatchByLayer(hit, direction);
    }
    bool flesh = hit.collider->gameObject()->CompareTag("Flesh");
    if (flesh) ++hitCount;
    WeaponEffects* effects = WeaponEffectsComponent.Alive();
    if (!effects) return;
    if (!IsMelee() && !shootsArrows) effects->BulletTracers(direction, muzzleFlash.Alive(), Submerged());
    if (flesh) {
        // One flesh impact per shot, however many rays hit.
        if (hitCount == 1) effects->ImpactEffects(hit);
    } else {
        effects->ImpactEffects(hit);
        effects->BulletMarks(hit);
    }
}

bool Weapon::Submerged() const {
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    return walker && walker->holdingBreath;
}

// Expects a hit with a collider, which HitObject has checked. An object on a listed layer without
// the matching component takes no damage.
void Weapon::DispatchByLayer(const engine::RaycastHit& hit, const engine::Vector3& direction) {
    engine::GameObject* target = hit.collider->gameObject();
    engine::Transform* cam = mainCamTransform.Alive();
    engine::Vector3 from = cam ? cam->position() : hit.point;
    float amount = static_cast<float>(damage());
    switch (target->layer) {
        case kAppleLayer:
            if (auto* apple = target->GetComponent<AppleFall>()) apple->ApplyDamage(amount);
            break;
        case kEnemyLayer:
            // Started before the health lookup, so the mark appears for anything on the enemy
            // layer.
            StartRoutine("crosshairChange", crosshairChange());
            if (auto* stats = target->GetComponent<game::Stats>()) stats->Damage(amount, direction, from);
            break;
        case kHeadLayer: {
            auto* head = target->GetComponent<HeadShot>();
            game::Stats* body = head ? head->curEnemyDmg.Alive() : nullptr;
            // With canDoHeadShot the head reacts through Hit and the body takes headshotDamage;
            // without it the body takes the ordinary amount and Hit is not called.
            if (canDoHeadShot) {
                if (!head) break;
                engine::Log::Info("Damage", this);
                StartRoutine("crosshairChange", crosshairChange());
                head->Hit();
                if (body)
                    body->Damage(static_cast<float>(headshotDamage), direction, from);
                else
                    missing.Error("Weapon: a head hit found no enemy health behind the head", this);
            } else {
                StartRoutine("crosshairChange", crosshairChange());
                if (body) body->Damage(amount, direction, from);
                engine::Log::Info("headHit", this);
            }
            break;
        }
        case kPropPlayerLayer:
            if (auto* breakable = target->GetComponent<BreakableObject>())
                breakable->ApplyDamage(amount);
            else if (auto* barrel = target->GetComponent<ExplosiveObject>())
                barrel->Damage(amount);
            else if (auto* mine = target->GetComponent<MineExplosion>())
                mine->ApplyDamage(amount);
            break;
        case kShootablePickupLayer:
            ShootPickup(*target);
            break;
        default:
            break;
    }
}

// Only the shootable kinds are taken, and only the first one the object carries (health, then
// weapon, then ammunition); the older pickups are not collected by a shot.
void Weapon::ShootPickup(engine::GameObject& target) {
    engine::Log::Info("Hit with sniper pickup", this);
    // Read before collecting: a taken pickup removes its object.
    const engine::Vector3 at = target.transform()->position();
    // Tells that one of the three kinds was found; the closing effect depends on this alone, not
    // on what PickUpItem did.
    bool collected = true;
    if (auto* health = target.GetComponent<HealthPickup>()) {
        engine::Log::Info("Hit with sniper health pickup", this);
        health->PickUpItem();
        engine::GameObject* effect = pickupSniperEffect.Alive();
        engine::Log::Info("SniperEffectObject: " + (effect ? effect->name : std::string("null")), this);
    } else if (auto* weapon = target.GetComponent<WeaponPickupC17>()) {
        engine::Log::Info("Hit with sniper weapon pickup", this);
        weapon->PickUpItem();
    } else if (auto* ammo = target.GetComponent<AmmoPickupC17>()) {
        engine::Log::Info("Hit with sniper ammo pickup", this);
        ammo->PickUpItem();
    } else {
        collected = false;
    }
    if (!collected) return;
    if (engine::GameObject* effect = pickupSniperEffect.Alive())
        engine::Object::Destroy(engine::GameObject::Instantiate(effect, at, engine::Quaternion::identity()), 2.0f);
}

// A weapon switched out stops its routines: the hit crosshair must not stay on screen, and a
// special shot cut short must not leave the game in slow motion under a live bullet camera.
void Weapon::OnDisable() {
    if (engine::GameObject* shown = hitCrosshair.Alive()) shown->SetActive(false);
    hitCrosshair = nullptr;
    EndBulletTime();
    // The rig is hidden, not destroyed, so the next special shot can use it again.
    if (engine::GameObject* rig = bulletCamera.Alive()) rig->SetActive(false);
    if (engine::GameObject* flying = specialProjectile.Alive()) engine::Object::Destroy(flying);
    // An alive specialProjectile blocks further special shots in ProjectileShot, so the reference
    // is cleared here.
    specialProjectile = nullptr;
}

engine::Routine Weapon::crosshairChange() {
    IGameplayHud* hud = nullptr;
    if (IPlayerHud* root = managerUI.get()) hud = root->Gameplay();
    if (!hud) hud = IGameplayHud::FromLocator();
    engine::GameObject* mark = hud ? hud->CrosshairsHit() : nullptr;
    if (!mark) {
        missing.Error("Weapon: no hit crosshair on the HUD", this);
        co_return;
    }
    // Kept in a member so OnDisable can hide the mark if the routine is stopped during the wait.
    hitCrosshair = mark;
    mark->SetActive(true);
    co_await engine::WaitForSeconds(0.3f);
    if (engine::GameObject* shown = hitCrosshair.Alive()) shown->SetActive(false);
    hitCrosshair = nullptr;
}

}  // namespace game
