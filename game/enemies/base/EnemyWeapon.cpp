/*
 * Fires the enemy's gun in bursts, by a traced line or by an arrow. An outside call to Fire makes
 * the first shot and clears finishShooting; Update then calls Fire each frame until shotsFired
 * reaches the burst size, with the shooting flag holding the shots fireRate apart. FireOneShot
 * rolls damageResult, which the handlers for the different layers then pass on. LateUpdate shows
 * the muzzle flash from the timer and flag the other steps leave behind.
 */
#include "game/enemies/base/EnemyWeapon.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/enemies/base/ArrowProjectile.h"
#include "game/enemies/base/Enemy.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerLayers.h"
#include "game/weapons/AppleFall.h"
#include "game/weapons/BreakableObject.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/IDifficultyService.h"
#include "game/weapons/LeanColliderDamage.h"
#include "game/weapons/MineExplosion.h"

namespace game {

using engine::Vector3;

void EnemyWeapon::Describe(engine::TypeBuilder<EnemyWeapon>& t) {
    t.Field("offsety", &EnemyWeapon::offsety).Method("Fire", &EnemyWeapon::Fire);
}

void EnemyWeapon::Start() {
    bullets = maxBullets();
    // fireCoolDown holds the time of the last shot, here put in the past so that the gun is ready
    // at once: a fireRate of 0.5 gives -1, and at time 0 the timer reads 1.
    fireCoolDown = -2.0f * fireRate();
    currentDamage = damage();
    if (IDifficultyService* difficulty = IDifficultyService::instance()) currentDamage *= difficulty->GetDifficulty();
}

void EnemyWeapon::Update() {
    fireTimer = engine::Time::time() - fireCoolDown;
    if (fireTimer >= fireRate()) shooting = false;
    if (!finishShooting && shotsFired < burstShots() + randShotsAmt) {
        Fire();
        // Rolls the extra shots once per burst; the flag is reset when the burst ends.
        if (!randBurstState) {
            randShotsAmt = randomShots() > 0 ? engine::Random::Range(0, randomShots()) : 0;
            randBurstState = true;
        }
    } else {
        finishShooting = true;
        randBurstState = false;
        shotsFired = 0;
    }
}

void EnemyWeapon::LateUpdate() {
    engine::Renderer* flash = muzzleFlash();
    if (!flash) return;
    // fireTimer is taken before Update fires, so in a burst shot's own frame it still counts from
    // the previous shot. With fireRate 0.5, flashTime 0.05 and frames of 0.02 s, the flash stays
    // off in that frame, lights in the next at 0.02 and goes out at 0.06. mFlashState stays set
    // until the flash has been lit.
    if (fireTimer > flashTime()) {
        flash->SetEnabled(false);
    } else if (mFlashState) {
        flash->SetEnabled(true);
        mFlashState = false;
    }
}

void EnemyWeapon::Fire() {
    if (bullets == 0) return;
    if (reloading) shooting = false;
    // A call that finds the gun still cooling down fires nothing, even if it clears the flag; the
    // next call can shoot.
    if (shooting) {
        if (fireTimer >= fireRate()) shooting = false;
        return;
    }
    FireOneShot();
    fireCoolDown = engine::Time::time();
    shooting = true;
    finishShooting = false;
}

void EnemyWeapon::FireOneShot() {
    Enemy* owner = enemy();
    engine::Transform* target = owner ? owner->target.Alive() : nullptr;
    if (!target) {
        missing.Error("EnemyWeapon: no owning enemy or no target to aim at", this);
        return;
    }
    // Each shot does between one and two times currentDamage: damage 10 at difficulty 1.5 gives 15
    // to 30.
    damageResult = engine::Random::Range(currentDamage, 2.0f * currentDamage);
    const FloatRange& jitter = inaccuracy();
    Vector3 aim = target->position() + Vector3(jitter.Get(), jitter.Get(), jitter.Get());
    bool counts = arrow() ? FireArrow(aim) : RaycastShot(aim);
    // A traced line that meets nothing makes no sound or flash and does not use up a shot of the
    // burst.
    if (counts) CountShot();
}

void EnemyWeapon::CountShot() {
    PlayAudio();
    ++shotsFired;
    mFlashState = true;
    SetEnabled(true);
}

bool EnemyWeapon::RaycastShot(const Vector3& to) {
    Enemy* owner = enemy();
    Vector3 origin = owner ? owner->eyePointPosition() : position();
    engine::RaycastHit hit;
    // The line ends at the jittered point, so something behind that point is not hit.
    if (!engine::Physics::Linecast(origin, to, hit, engine::Physics::AllLayers)) return false;
    engine::Collider* collider = hit.collider;
    if (!collider) return false;
    // The push grows with the length of the line: at a fixed step of 0.02 the divisor is 2, so a
    // line of 10 units gives a force of 5.
    if (engine::Rigidbody* body = collider->attachedRigidbody())
        body->AddForceAtPosition((to - origin) / (engine::Time::fixedDeltaTime() * 100.0f), hit.point);
    int layer = collider->gameObject()->layer;
    EmmitParticles(hit.point, hit.normal, layer);
    switch (layer) {
    case kAppleLayer: HandleAppleDamage(collider); break;
    case kPlayerLayer:
    case kLeanColliderLayer: HandlePlayerDamage(collider); break;
    case kEnemyLayer: HandleEnemyDamage(collider); break;
    case kPropBlastLayer: HandleBreakableObject(collider); break;
    default: break;
    }
    return true;
}

void EnemyWeapon::HandleAppleDamage(engine::Collider* hit) {
    appleFall = hit->gameObject()->GetComponent<AppleFall>();
    if (AppleFall* apple = appleFall.Alive()) apple->ApplyDamage(damageResult);
}

void EnemyWeapon::HandlePlayerDamage(engine::Collider* hit) {
    // A remembered receiver is used again only for a hit on the same collider.
    if (playerCollider.Alive() != hit || !player.Alive()) {
        player = hit->gameObject()->GetComponent<FPSPlayer>();
        // The collider is remembered only together with a receiver found on it, so one without
        // FPSPlayer falls through to the LeanColliderDamage lookup.
        playerCollider = player.Alive() ? hit : nullptr;
    }
    if (FPSPlayer* p = player.Alive(); p && playerCollider.Alive() == hit) {
        p->ApplyDamage(engine::Mathf::FloatToIntSaturating(damageResult));
        return;
    }
    if (leanCollider.Alive() != hit || !leanColliderDamage.Alive()) {
        leanColliderDamage = hit->gameObject()->GetComponent<LeanColliderDamage>();
        leanCollider = leanColliderDamage.Alive() ? hit : nullptr;
    }
    if (LeanColliderDamage* lean = leanColliderDamage.Alive()) lean->ApplyDamage(damageResult);
}

void EnemyWeapon::HandleEnemyDamage(engine::Collider* hit) {
    characterDamage = hit->gameObject()->GetComponent<CharacterDamage>();
    if (CharacterDamage* soldier = characterDamage.Alive()) soldier->ApplyDamage(damageResult, Vector3::zero(), position());
}

// A prop may carry several of these parts, and each takes the full damage. Each is tested just
// before its call because an earlier one may have destroyed the prop.
void EnemyWeapon::HandleBreakableObject(engine::Collider* hit) {
    engine::GameObject* prop = hit->gameObject();
    breakableObject = prop->GetComponent<BreakableObject>();
    explosiveObject = prop->GetComponent<ExplosiveObject>();
    mineExplosion = prop->GetComponent<MineExplosion>();
    if (BreakableObject* b = breakableObject.Alive()) b->ApplyDamage(damageResult);
    if (ExplosiveObject* e = explosiveObject.Alive()) e->Damage(damageResult);
    if (MineExplosion* m = mineExplosion.Alive()) m->ApplyDamage(damageResult);
}

void EnemyWeapon::EmmitParticles(const Vector3& at, const Vector3& normal, int layer) {
    engine::ParticleEmitter* emitter = particleEmitter();
    if (!emitter || layer == kPlayerLayer || layer == kEnemyLayer || layer == kLeanColliderLayer) return;
    emitter->transform()->SetPosition(at);
    emitter->transform()->SetRotation(engine::Quaternion::FromToRotation(Vector3::up(), normal));
}

bool EnemyWeapon::FireArrow(const Vector3& to) {
    engine::GameObject* templ = arrow();
    engine::GameObject* copy =
        templ ? engine::GameObject::Instantiate(templ, templ->transform()->position(), templ->transform()->rotation())
              : nullptr;
    ArrowProjectile* projectile = copy ? copy->GetComponent<ArrowProjectile>() : nullptr;
    // Returning false keeps a failed launch out of the burst count.
    if (!projectile) {
        missing.Error("EnemyWeapon: the arrow template has no ArrowProjectile", this);
        return false;
    }
    projectile->offsety = offsety;
    projectile->Fire(this, engine::Mathf::FloatToIntSaturating(damageResult), to);
    return true;
}

void EnemyWeapon::PlayAudio() {
    if (audio.enabled()) audio.PlayFire();
}

void EnemyWeapon::RemoveAmmo() {
    ++shotsFired;
    mFlashState = true;
    SetEnabled(true);
}

}  // namespace game
