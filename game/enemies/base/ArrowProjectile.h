#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class EnemyWeapon;
class FPSPlayer;
class NPCAttack;

/// A physical arrow shot by an enemy gun: it hurts the player it touches and is gone, sticks
/// in anything else for a moment, and passes through enemies.
class ArrowProjectile : public engine::MonoBehaviour {
    VANTREL_TYPE(ArrowProjectile, engine::MonoBehaviour)

    engine::Ref<FPSPlayer> player;
    float ShotForce = 1.0f;
    /// Seconds before an arrow that hit nothing is removed.
    float LifeSpan = 5.0f;
    /// Seconds a stuck arrow stays.
    float StickTime = 0.75f;
    engine::Ref<engine::Rigidbody> Body;
    float offsety = 1.0f;
    int Damage = 1;
    /// Age, seconds.
    float T = 0.0f;
    bool Hit = false;

    void Fire(EnemyWeapon* shooter, int damage, const engine::Vector3& target);
    void Fire(NPCAttack* shooter, int D, const engine::Vector3& target);

    static void Describe(engine::TypeBuilder<ArrowProjectile>& t);

private:
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Launch(engine::Transform* shooter, const engine::Vector3& aim);
    engine::Routine DestroyAfter(float seconds);
};

}  // namespace game
