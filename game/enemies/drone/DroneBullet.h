#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class DroneBulletPooling;
class FPSPlayer;

/// A pooled drone bullet: it flies straight at a fixed speed, hurts the player it hits, hurts him
/// by area when it hits something near him and explodes, and goes back to its pool on contact or
/// when its lifetime ends.
class DroneBullet : public engine::MonoBehaviour {
    VANTREL_TYPE(DroneBullet, engine::MonoBehaviour)

    int damage = 0;
    /// Seconds (scaled) before a bullet that hit nothing goes back to the pool.
    float secondsForDestroy = 5.0f;
    /// Metres per second of scaled time.
    float speed = 0.0f;
    float radiusForAreaDamage = 0.0f;
    float areaDamage = 0.0f;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Collider> boxCollider;
    /// The pool of the drone that fired it (set by the pool).
    engine::Ref<DroneBulletPooling> bulletPooling;

    /// Places the bullet and sends it off along the rotation's forward.
    void Launch(const engine::Vector3& position, const engine::Quaternion& rotation);

    static void Describe(engine::TypeBuilder<DroneBullet>& t);

private:
    void OnEnable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void CheckForAreaDamage();
    void HitExplosion();
    /// Back to the pool; gone for good when the drone that owned the pool is gone.
    void Retire();
    engine::Routine DestroyBullet();

    engine::Ref<FPSPlayer> playerObject;
};

}  // namespace game
