#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class DroneBullet;

/// The drone's own fixed-size pools of bullets and of the explosions they leave, and the sound a
/// bullet's explosion makes. Bullets reach all of it through the pool that made them, so a drone
/// needs nothing else in the scene.
class DroneBulletPooling : public engine::MonoBehaviour {
    VANTREL_TYPE(DroneBulletPooling, engine::MonoBehaviour)

    /// Template of the bullets; carries a DroneBullet.
    engine::Ref<engine::GameObject> bulletPrefab;
    int bulletPoolNumber = 0;
    /// Template of the explosion effect; it must switch itself off when done.
    engine::Ref<engine::GameObject> explosionPrefab;
    int explosionPoolNumber = 0;
    std::vector<engine::Ref<engine::GameObject>> bulletList, explosionList;
    engine::Ref<engine::AudioSource> fxAudioSource;
    engine::Ref<engine::AudioClip> bulletExplosionSound;

    /// The first bullet not in flight, or nullptr when every one is.
    DroneBullet* GetBullet();
    engine::GameObject* GetExplosion();
    /// Launches a free bullet from `position` along `rotation`'s forward; false when none is free.
    bool Fire(const engine::Vector3& position, const engine::Quaternion& rotation);
    /// Shows a free explosion at the spot; nothing when none is free.
    void Explode(const engine::Vector3& position, const engine::Quaternion& rotation);
    void PlaybulletExplosionSound();

    static void Describe(engine::TypeBuilder<DroneBulletPooling>& t);

private:
    void Awake() override;
    void OnDestroy() override;
    void Fill(engine::GameObject* templ, int count, std::vector<engine::Ref<engine::GameObject>>& list);
    static engine::GameObject* FirstFree(const std::vector<engine::Ref<engine::GameObject>>& list);

    LogOnce missing;
};

}  // namespace game
