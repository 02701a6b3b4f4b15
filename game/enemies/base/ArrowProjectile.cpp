/*
 * Flies an enemy's arrow from launch to removal. Either Fire overload stores the damage and hands
 * an aim point to Launch, which places the arrow and gives it one push. Update then turns it along
 * its flight and ends it at LifeSpan, while the first collision that counts either spends it on
 * the player or leaves it stuck until DestroyAfter runs out.
 */
#include "game/enemies/base/ArrowProjectile.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/time/Time.h"
#include "game/enemies/base/EnemyWeapon.h"
#include "game/enemies/soldier/NPCAttack.h"
#include "game/player/FPSPlayer.h"

namespace game {

using engine::Vector3;

void ArrowProjectile::Describe(engine::TypeBuilder<ArrowProjectile>& t) {
    t.Field("ShotForce", &ArrowProjectile::ShotForce)
        .Field("LifeSpan", &ArrowProjectile::LifeSpan)
        .Field("StickTime", &ArrowProjectile::StickTime)
        .Field("Body", &ArrowProjectile::Body)
        .Field("offsety", &ArrowProjectile::offsety)
        .Field("Damage", &ArrowProjectile::Damage);
}

void ArrowProjectile::Fire(EnemyWeapon* shooter, int damage, const Vector3& target) {
    Damage = damage;
    if (shooter) Launch(shooter->transform(), target);
}

void ArrowProjectile::Fire(NPCAttack* shooter, int D, const Vector3& target) {
    Damage = D;
    // Aims 1.5 units further along the shooter's up: for an upright shooter, a target at height 0
    // is aimed at 1.5.
    if (shooter) Launch(shooter->transform(), target + shooter->transform()->up() * 1.5f);
}

void ArrowProjectile::Launch(engine::Transform* shooter, const Vector3& aim) {
    Vector3 start = shooter->position() + shooter->up() * offsety + shooter->forward() * 1.0f;
    transform()->SetPosition(start);
    // The offset is not normalised, so the push grows with distance: with ShotForce 2, an aim
    // point 10 units away gives 20 and one 20 units away gives 40.
    Vector3 impulse = (aim - start) * ShotForce;
    if (engine::Rigidbody* body = Body.Alive()) {
        body->SetPosition(start);
        body->AddForce(impulse, engine::ForceMode::Impulse);
    }
    if (impulse != Vector3::zero()) transform()->SetForward(impulse.normalized());
}

void ArrowProjectile::Update() {
    T += engine::Time::deltaTime();
    // Time keeps counting after a hit, so with LifeSpan 10 and StickTime 5 an arrow that sticks at
    // 8 seconds goes at 10, not 13.
    if (T >= LifeSpan) {
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::Rigidbody* body = Body.Alive();
    if (!Hit && body && body->velocity() != Vector3::zero()) transform()->SetForward(body->velocity().normalized());
}

void ArrowProjectile::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other || Hit) return;
    // Returns before Hit is set, so touching an NPC leaves the arrow able to strike something
    // else.
    if (other->layer == engine::LayerMask::NameToLayer("NPCs")) return;
    Hit = true;
    if (collision.collider && collision.collider->CompareTag("Player")) {
        if (!player.Alive()) player = other->GetComponent<FPSPlayer>();
        // Scenes hold more than one "Player"-tagged object; only the one with the player hurts.
        if (FPSPlayer* p = player.Alive()) p->ApplyDamage(Damage);
        engine::Object::Destroy(gameObject());
        return;
    }
    // A kinematic body no longer answers to forces or gravity, which holds the arrow where it
    // struck.
    if (engine::Rigidbody* body = Body.Alive()) body->SetIsKinematic(true);
    StartRoutine("DestroyAfter", DestroyAfter(StickTime));
}

engine::Routine ArrowProjectile::DestroyAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    engine::Object::Destroy(gameObject());
}

}  // namespace game
