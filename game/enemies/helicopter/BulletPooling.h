#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Fixed pools of bullets, bombs and explosions, filled once when the owner wakes. Copies sit at
/// the scene root, so shots in flight finish after their owner is gone. A projectile takes its
/// sounds and explosions from the pool that made it, so any owner (helicopter or drone) can
/// carry one.
class BulletPooling : public engine::MonoBehaviour {
    VANTREL_TYPE(BulletPooling, engine::MonoBehaviour)

    /// Templates (stored inactive, so every copy starts free) and copy counts.
    engine::Ref<engine::GameObject> helicopterBullet;
    int bulletPoolNumber = 0;
    engine::Ref<engine::GameObject> helicopterBomb;
    int bombPoolNumber = 0;
    engine::Ref<engine::GameObject> explosionPrefab;
    int explosionPoolNumber = 0;
    std::vector<engine::Ref<engine::GameObject>> bulletList, bombList, explosionList;

    /// The first copy not active in the scene, or nullptr when every copy is in use.
    engine::GameObject* GetBullet() { return FirstFree(bulletList, bulletPoolNumber); }
    engine::GameObject* GetBomb() { return FirstFree(bombList, bombPoolNumber); }
    engine::GameObject* GetExplosion() { return FirstFree(explosionList, explosionPoolNumber); }
    /// Sends a free bullet off from `position` along `rotation`'s forward; nullptr when none is free.
    engine::GameObject* FireBullet(const engine::Vector3& position, const engine::Quaternion& rotation);

    static void Describe(engine::TypeBuilder<BulletPooling>& t);

private:
    void Awake() override;
    void OnDestroy() override;
    void Fill(const engine::Ref<engine::GameObject>& original, int count,
              std::vector<engine::Ref<engine::GameObject>>& list);
    static engine::GameObject* FirstFree(const std::vector<engine::Ref<engine::GameObject>>& list, int count);
};

}  // namespace game
