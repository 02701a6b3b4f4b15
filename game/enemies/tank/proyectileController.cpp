/*
 * Handles a shell from its start to its removal. A solid collision damages a player or kills an
 * enemy and explodes on whatever was hit, while a trigger contact counts only for enemies. Both
 * paths go through Explode, which sets spent so that later contacts are ignored.
 */
#include "game/enemies/tank/proyectileController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/FieldCodec.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/Stats.h"

namespace game {

using engine::Vector3;

void proyectileController::Describe(engine::TypeBuilder<proyectileController>& t) {
    t.Field("damage", &proyectileController::damage)
        .Field("sound", &proyectileController::sound)
        .Field("explosionPrefab", &proyectileController::explosionPrefab)
        .Field("lifeTime", &proyectileController::lifeTime);
}

void proyectileController::Start() {
    hitSound = GetComponent<engine::AudioSource>();
    if (engine::AudioSource* source = hitSound.Alive()) {
        source->clip = sound.Alive();
        source->loop = false;
    }
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    // A shell that meets nothing does not fly for ever.
    engine::Object::Destroy(gameObject(), lifeTime);
}

void proyectileController::KillEnemy(engine::GameObject* enemy) {
    // Health is scaled by the difficulty above its base size: the whole of it is the kill.
    if (auto* stats = enemy->GetComponent<Stats>())
        stats->Damage(std::max(stats->MaxHealth(), stats->Health()), Vector3::zero(), Vector3::zero());
    // An enemy may carry either health component, so each is looked for on its own.
    if (auto* soldier = enemy->GetComponent<CharacterDamage>())
        soldier->ApplyDamage(soldier->hitPoints, Vector3::zero(), Vector3::zero());
}

void proyectileController::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (spent || !other) return;
    engine::Log::Info(other->tag, this);
    if (other->CompareTag("Player")) {
        if (engine::AudioSource* source = hitSound.Alive(); source && source->clip.Alive()) source->Play();
        if (auto* player = other->GetComponent<FPSPlayer>()) player->ApplyDamage(damage);
        engine::Log::Info("Player Hit!!", this);
    } else if (other->CompareTag("Enemy")) {
        engine::Log::Info("NPC Hit!!", this);
        KillEnemy(other);
    }
    Explode();
    // The audio source sits on the shell itself, so the delay gives the hit sound half a second
    // before the object goes.
    engine::Object::Destroy(gameObject(), 0.5f);
}

void proyectileController::OnTriggerEnter(engine::Collider* other) {
    if (spent || !other) return;
    engine::GameObject* object = other->gameObject();
    engine::Log::Info("Projectile trigger with: " + object->tag, this);
    // Other trigger volumes are flown through: the shell is not spent and can still hit something
    // behind them.
    if (!object->CompareTag("Enemy")) return;
    KillEnemy(object);
    Explode();
    // Without its collider it could only fly on unseen.
    engine::Object::Destroy(gameObject(), 0.5f);
}

void proyectileController::Explode() {
    // Set before anything else, so one shell deals its damage and makes its effect only once, even
    // if several contacts are reported.
    spent = true;
    if (engine::GameObject* effect = explosionPrefab.Alive()) {
        engine::GameObject* made = engine::GameObject::Instantiate(effect, transform()->position(), engine::Quaternion::identity());
        // The effect is a separate object that outlives the shell, so it gets its own removal
        // after 4 seconds.
        if (made) engine::Object::Destroy(made, 4.0f);
    }
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

}  // namespace game
