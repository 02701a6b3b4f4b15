#include "game/weapons/BreakableObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

namespace game {

void BreakableObject::Describe(engine::TypeBuilder<BreakableObject>& t) {
    t.Field("hitPoints", &BreakableObject::hitPoints)
        .Field("broken", &BreakableObject::broken)
        .Field("myTransform", &BreakableObject::myTransform)
        .Message("ApplyDamage", &BreakableObject::ApplyDamage);
}

void BreakableObject::Start() { myTransform = transform(); }

void BreakableObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    if (hitPoints > 0.0f || broken) return;
    if (auto* audio = GetComponent<engine::AudioSource>()) {
        float scale = engine::Time::timeScale();
        audio->pitch = engine::Random::Range(0.95f * scale, scale);
        audio->Play();
    }
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    broken = true;
}

}  // namespace game
