#pragma once
#include "engine/physics/Collider.h"
#include "game/enemies/base/BaseEnemyWeapon.h"
#include "game/player/LogOnce.h"

namespace game {

/// The gun of the Human enemies. The attack routine's Fire starts a burst; the burst step fires
/// the rest frame by frame. A shot is a line from the eye point to a jittered point on the target,
/// whose damage goes by the physics layer of what it hits, or an arrow launched at that point.
class EnemyWeapon : public BaseEnemyWeapon {
    VANTREL_TYPE(EnemyWeapon, BaseEnemyWeapon)

    /// Height above the weapon at which its arrows start.
    float offsety = 1.0f;

    void Fire();
    void FireOneShot();
    /// True when the shot counts (the line met something).
    bool RaycastShot(const engine::Vector3& to);
    bool FireArrow(const engine::Vector3& to);
    void EmmitParticles(const engine::Vector3& at, const engine::Vector3& normal, int layer);
    void PlayAudio();
    /// Nothing calls it.
    void RemoveAmmo();
    void HandleAppleDamage(engine::Collider* hit);
    void HandlePlayerDamage(engine::Collider* hit);
    void HandleEnemyDamage(engine::Collider* hit);
    void HandleBreakableObject(engine::Collider* hit);

    static void Describe(engine::TypeBuilder<EnemyWeapon>& t);

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void CountShot();

    engine::Ref<engine::Collider> playerCollider, leanCollider;
    LogOnce missing;
};

}  // namespace game
