#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class BulletPooling;
class HelicopterSoundManager;

/// A pooled bullet or bomb: launched along its forward when activated, it hurts the player it
/// hits, explodes with area damage on anything else, kills enemies it passes and returns to its
/// pool when it hits or its lifetime ends.
class HelicopterBullet : public engine::MonoBehaviour {
    VANTREL_TYPE(HelicopterBullet, engine::MonoBehaviour)

    /// Damage of a direct hit on the player.
    int damage = 10;
    /// Lifetime after each activation, s.
    float secondsForDestroy = 5.0f;
    /// Launch speed, m/s of scaled time.
    float speed = 60.0f;
    /// Not read.
    engine::Ref<engine::GameObject> explosionPrefab;
    /// Radius of the area damage, m.
    float radiusForAreaDamage = 3.0f;
    /// Damage to a player inside that radius (cut toward zero).
    float areaDamage = 5.0f;
    /// Chooses the explosion sound.
    bool isBomb = false;
    bool startMoving = false;
    /// The pool that made this copy; it gives the explosions and the owner's sounds.
    engine::Ref<BulletPooling> bulletPooling;
    engine::Ref<engine::GameObject> playerObject;
    engine::Ref<HelicopterSoundManager> helicopterSoundManager;
    /// The owner of the pool.
    engine::Ref<engine::GameObject> helicopterObject;

    static void Describe(engine::TypeBuilder<HelicopterBullet>& t);

private:
    void OnEnable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    void CheckForAreaDamage();
    void HitExplosion();
    /// Back to the pool; a copy whose pool is gone is removed instead.
    void Deactivate();
    void ResolveOwner();
    engine::Routine DestroyBullet();
};

}  // namespace game
