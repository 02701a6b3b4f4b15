#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A tank shell: hurts the player it hits, kills an enemy it touches, and explodes.
class proyectileController : public engine::MonoBehaviour {
    VANTREL_TYPE(proyectileController, engine::MonoBehaviour)

    /// Set by the firing tank.
    int damage = 15;
    engine::Ref<engine::AudioSource> hitSound;
    engine::Ref<engine::AudioClip> sound;
    engine::Ref<engine::GameObject> explosionPrefab;
    /// Seconds of game time before a shell that met nothing is removed.
    float lifeTime = 10.0f;

    static void Describe(engine::TypeBuilder<proyectileController>& t);

private:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;
    /// The kill dealt to an enemy body: its whole health.
    static void KillEnemy(engine::GameObject* enemy);
    void Explode();

    bool spent = false;
};

}  // namespace game
