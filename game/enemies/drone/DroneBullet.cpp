/*
 * Carries one drone bullet from launch to retirement. Launch poses the object and switches it on,
 * which makes OnEnable set the velocity and start the lifetime routine. A solid contact or the end
 * of that lifetime leads to Retire, while an enemy trigger deals damage and explodes without
 * retiring the bullet. Sound and explosion both come from the pool the bullet points back to.
 */
#include "game/enemies/drone/DroneBullet.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/FieldCodec.h"
#include "game/core/Locator.h"
#include "game/enemies/drone/DroneBulletPooling.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/Stats.h"

namespace game {

using engine::Vector3;

void DroneBullet::Describe(engine::TypeBuilder<DroneBullet>& t) {
    t.Field("damage", &DroneBullet::damage)
        .Field("secondsForDestroy", &DroneBullet::secondsForDestroy)
        .Field("speed", &DroneBullet::speed)
        .Field("radiusForAreaDamage", &DroneBullet::radiusForAreaDamage)
        .Field("areaDamage", &DroneBullet::areaDamage)
        .Field("body", &DroneBullet::body)
        .Field("boxCollider", &DroneBullet::boxCollider);
}

void DroneBullet::Launch(const Vector3& position, const engine::Quaternion& rotation) {
    // The pose has to be set before the activation below, because OnEnable takes the flight
    // direction from the transform.
    transform()->SetPosition(position);
    transform()->SetRotation(rotation);
    if (engine::Rigidbody* b = body.Alive()) {
        b->SetPosition(position);
        b->SetRotation(rotation);
    }
    // Switching off first gives an already active bullet a fresh OnEnable too.
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void DroneBullet::OnEnable() {
    // A bullet that touched an enemy trigger flew on without its collider; reused, it needs it back.
    if (engine::Collider* c = boxCollider.Alive()) c->SetEnabled(true);
    if (engine::Rigidbody* b = body.Alive()) b->SetVelocity(transform()->forward() * speed);
    StartRoutine("DestroyBullet", DestroyBullet());
}

engine::Routine DroneBullet::DestroyBullet() {
    co_await engine::WaitForSeconds(secondsForDestroy);
    Retire();
}

void DroneBullet::Retire() {
    // Being inactive is what marks a bullet as free to its pool; once the pool is gone nothing
    // would reuse it, so it is destroyed instead.
    if (!bulletPooling.Alive()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    gameObject()->SetActive(false);
}

void DroneBullet::OnCollisionEnter(const engine::Collision& collision) {
    // Retire switches the object off, so another contact reported for the same bullet does no
    // second damage.
    if (!gameObject()->activeSelf()) return;
    engine::GameObject* other = collision.gameObject;
    FPSPlayer* struck = other && other->CompareTag("Player") ? other->GetComponent<FPSPlayer>() : nullptr;
    if (struck) {
        struck->ApplyDamage(damage);
    } else {
        CheckForAreaDamage();
        HitExplosion();
    }
    Retire();
}

void DroneBullet::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Enemy")) return;
    engine::GameObject* g = other->gameObject();
    if (Stats* stats = g->GetComponent<Stats>()) stats->Damage(stats->MaxHealth(), Vector3::zero(), Vector3::zero());
    if (CharacterDamage* soldier = g->GetComponent<CharacterDamage>())
        soldier->ApplyDamage(soldier->hitPoints, Vector3::zero(), Vector3::zero());
    HitExplosion();
    if (engine::Collider* c = boxCollider.Alive()) c->SetEnabled(false);
}

void DroneBullet::CheckForAreaDamage() {
    if (!playerObject.Alive()) playerObject = Locator::Get<FPSPlayer>();
    FPSPlayer* player = playerObject.Alive();
    if (!player) return;
    // Comparing squares avoids a root: a radius of 3 gives 9, so a player 2 away (4) takes the
    // full areaDamage, with no falloff by distance.
    float reach = radiusForAreaDamage * radiusForAreaDamage;
    if ((player->transform()->position() - transform()->position()).sqrMagnitude() <= reach)
        player->ApplyDamage(engine::Mathf::FloatToIntSaturating(areaDamage));
}

void DroneBullet::HitExplosion() {
    DroneBulletPooling* pool = bulletPooling.Alive();
    if (!pool) return;
    pool->PlaybulletExplosionSound();
    pool->Explode(transform()->position(), transform()->rotation());
}

}  // namespace game
