#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

/// A gun point: it creates its gun pickup at once and a new one `spawnTime` seconds after the
/// previous one was taken or destroyed; never two at a time.
class WeaponSpawn : public engine::MonoBehaviour {
    VANTREL_TYPE(WeaponSpawn, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> gunPrefab;
    /// Seconds between a gun's disappearance and the next one.
    float spawnTime = 30.0f;
    engine::Ref<engine::GameObject> gunInstance;
    float timeLeft = 0.0f;

    static void Describe(engine::TypeBuilder<WeaponSpawn>& t) {
        t.Field("gunPrefab", &WeaponSpawn::gunPrefab).Field("spawnTime", &WeaponSpawn::spawnTime);
    }

private:
    void Start() override { timeLeft = 0.0f; }
    void Update() override;

    LogOnce missing;
};

}  // namespace game
