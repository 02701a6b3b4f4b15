/*
 * Carries one projectile through a flight that starts with activation. OnEnable binds the owner,
 * resets what the previous flight changed, starts the lifetime and sets the velocity; from then on
 * the physics callbacks take over. A collision ends the flight through Deactivate, as the lifetime
 * does, while a trigger overlap with an enemy deals its damage and lets the projectile fly on. The
 * launch pose is read from the transform during OnEnable, so it has to be set before the object is
 * activated.
 */
#include "game/enemies/helicopter/HelicopterBullet.h"

#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"
#include "game/enemies/helicopter/BulletPooling.h"
#include "game/enemies/helicopter/HelicopterSoundManager.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/Stats.h"

namespace game {

using engine::Vector3;

void HelicopterBullet::Describe(engine::TypeBuilder<HelicopterBullet>& t) {
    t.Field("damage", &HelicopterBullet::damage)
        .Field("secondsForDestroy", &HelicopterBullet::secondsForDestroy)
        .Field("speed", &HelicopterBullet::speed)
        .Field("explosionPrefab", &HelicopterBullet::explosionPrefab)
        .Field("radiusForAreaDamage", &HelicopterBullet::radiusForAreaDamage)
        .Field("areaDamage", &HelicopterBullet::areaDamage)
        .Field("isBomb", &HelicopterBullet::isBomb)
        .Method("DestroyBullet", &HelicopterBullet::DestroyBullet);
}

// Runs on each activation. The sound manager is looked up again only while the reference is empty
// or dead; without a pool the earlier references stay.
void HelicopterBullet::ResolveOwner() {
    BulletPooling* pool = bulletPooling.Alive();
    if (pool) {
        helicopterObject = pool->gameObject();
        if (!helicopterSoundManager.Alive())
            helicopterSoundManager = pool->GetComponent<HelicopterSoundManager>();
    }
}

void HelicopterBullet::OnEnable() {
    ResolveOwner();
    // A collider switched off by an enemy contact comes back for the next flight.
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    startMoving = true;
    // A countdown still running from an earlier flight would end this one early; restarting it
    // gives each flight the full secondsForDestroy.
    StopRoutine("DestroyBullet");
    StartRoutine("DestroyBullet", DestroyBullet());
    // Metres per second of scaled time: the same flight at any frame rate and in bullet time.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // Puts the body at the launch pose before giving it speed, so a reused copy does not set
        // off from where its last flight ended.
        body->SetPosition(transform()->position());
        body->SetRotation(transform()->rotation());
        body->SetVelocity(transform()->forward() * speed);
    }
}

engine::Routine HelicopterBullet::DestroyBullet() {
    co_await engine::WaitForSeconds(secondsForDestroy);
    Deactivate();
}

void HelicopterBullet::Deactivate() {
    // With no pool left to hand this copy out again, switching it off would only leave it lying in
    // the scene.
    if (!bulletPooling.Alive()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    gameObject()->SetActive(false);
}

void HelicopterBullet::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    // One physics step can report several contacts. The first switches the copy off, and this
    // check keeps the others from dealing damage again.
    if (!other || !gameObject()->activeInHierarchy()) return;
    // Needs both the tag and the component. A tagged object without FPSPlayer takes the explosion
    // branch, where area damage may still reach the player.
    FPSPlayer* hitPlayer = other->CompareTag("Player") ? other->GetComponent<FPSPlayer>() : nullptr;
    if (hitPlayer) {
        hitPlayer->ApplyDamage(damage);
    } else {
        CheckForAreaDamage();
        HitExplosion();
    }
    Deactivate();
}

// Affects the player alone, measured to his transform and not to his collider. Squared lengths
// avoid a root: with radius 3 the limit is 9, so an offset of (2, 2, 0) gives 8 and hurts, while
// (3, 1, 0) gives 10 and does not.
void HelicopterBullet::CheckForAreaDamage() {
    if (!playerObject.Alive())
        if (FPSPlayer* p = Locator::Get<FPSPlayer>()) playerObject = p->gameObject();
    engine::GameObject* player = playerObject.Alive();
    if (!player) return;
    Vector3 offset = player->transform()->position() - transform()->position();
    if (offset.sqrMagnitude() > radiusForAreaDamage * radiusForAreaDamage) return;
    // Cut toward zero, saturating: a scene value past the int range must not overflow.
    if (FPSPlayer* p = player->GetComponent<FPSPlayer>())
        p->ApplyDamage(engine::Mathf::FloatToIntSaturating(areaDamage));
}

void HelicopterBullet::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Enemy")) return;
    engine::GameObject* target = other->gameObject();
    // The damage equals the target's own maximum health, or its current hit points below, so it
    // scales with the enemy. A target with both components receives both calls.
    if (auto* stats = target->GetComponent<Stats>())
        stats->Damage(stats->maxHealth, Vector3::zero(), Vector3::zero());
    if (auto* soldier = target->GetComponent<CharacterDamage>())
        soldier->ApplyDamage(soldier->hitPoints, Vector3::zero(), Vector3::zero());
    HitExplosion();
    // Deactivate is not called here: the projectile flies on with its box off, so that box causes
    // no second explosion, and the lifetime ends the flight.
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

void HelicopterBullet::HitExplosion() {
    if (HelicopterSoundManager* sounds = helicopterSoundManager.Alive()) {
        if (isBomb)
            sounds->PlayHelicopterExplosionSound();
        else
            sounds->PlaybulletExplosionSound();
    }
    BulletPooling* pool = bulletPooling.Alive();
    // When the pool has no free explosion, the sound plays without the visual effect.
    engine::GameObject* explosion = pool ? pool->GetExplosion() : nullptr;
    if (!explosion) return;
    explosion->SetActive(true);
    explosion->transform()->SetPosition(transform()->position());
    explosion->transform()->SetRotation(transform()->rotation());
}

}  // namespace game
