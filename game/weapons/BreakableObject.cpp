/*
 * Counts down a prop's hit points and, at zero or below, plays its sound, hides its mesh and
 * switches off its box colliders.
 */
#include "game/weapons/BreakableObject.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/weapons/PropSound.h"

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
    // Exactly zero breaks it: 150 points last for three hits of 50. Later hits still lower
    // hitPoints, but broken stops the sound from playing again.
    if (hitPoints > 0.0f || broken) return;
    if (auto* audio = GetComponent<engine::AudioSource>()) PlayAtRandomPitch(*audio, 0.95f);
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
    // Also the box a prop carries on a child for the player's shots.
    for (auto* box : GetComponentsInChildren<engine::BoxCollider>(true)) box->SetEnabled(false);
    broken = true;
}

}  // namespace game
