/*
 * Turns lost health or a direct call into one delayed explosion. Damage goes to stats, whose
 * no-more-health event calls Dead; Dead and Explode both lead to StartDetonation, and detonated
 * lets only the first through. After damageDelay the Detonate routine hides the prop, plays the
 * sound, shows the effect and runs Blast, which passes damage on through Dispatch. Update destroys
 * the object when the sound has ended.
 */
#include "game/weapons/ExplosiveObject.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/weapons/PropSound.h"
#include "game/weapons/Stats.h"

namespace game {

void ExplosiveObject::Describe(engine::TypeBuilder<ExplosiveObject>& t) {
    t.Field("stats", &ExplosiveObject::stats)
        .Field("explosionDamage", &ExplosiveObject::explosionDamage)
        .Field("damageDelay", &ExplosiveObject::damageDelay)
        .Field("blastForce", &ExplosiveObject::blastForce)
        .Field("radius", &ExplosiveObject::radius)
        .Field("blastMask", &ExplosiveObject::blastMask)
        .Field("explosionEffect", &ExplosiveObject::explosionEffect)
        .Field("explosionHeight", &ExplosiveObject::explosionHeight)
        .Field("shockwaveHeight", &ExplosiveObject::shockwaveHeight)
        .Message("Damage", &ExplosiveObject::Damage)
        .Method("Explode", &ExplosiveObject::Explode)
        .Method("Dead", &ExplosiveObject::Dead);
}

void ExplosiveObject::Start() {
    if (Stats* s = stats.Alive()) {
        engine::Ref<ExplosiveObject> self(this);
        // The listener holds a Ref, not this, so an event raised after the prop is destroyed does
        // nothing.
        s->onNoMoreHealth().AddListener([self] {
            if (ExplosiveObject* prop = self.Alive()) prop->Dead();
        });
    }
    myTransform = transform();
    detonated = false;
    collider = GetComponentDerived<engine::Collider>();
    if (engine::Collider* own = collider.Alive()) own->SetEnabled(true);
}

void ExplosiveObject::Damage(float damage) {
    Stats* s = stats.Alive();
    if (!s) {
        missing.Error("ExplosiveObject: no health (stats) to take the damage", this);
        return;
    }
    s->Damage(damage, engine::Vector3::zero(), engine::Vector3::zero());
}

void ExplosiveObject::Explode() {
    if (detonated) return;
    StartDetonation();
}

void ExplosiveObject::Dead() {
    if (detonated) return;
    // Without stats the prop counts as dead.
    if (Stats* s = stats.Alive(); s && s->Alive()) return;
    StartDetonation();
}

void ExplosiveObject::StartDetonation() {
    detonated = true;
    // With this collider off, it is not found by the prop's own sphere query and does not block
    // rays that start at the prop's centre.
    if (engine::Collider* own = collider.Alive()) own->SetEnabled(false);
    StartRoutine("Detonate", Detonate());
}

engine::Routine ExplosiveObject::Detonate() {
    // A prop set off by another's blast waits here, so it does not explode inside that blast's
    // loop.
    co_await engine::WaitForSeconds(damageDelay);
    HideRenderers();
    if (auto* audio = GetComponent<engine::AudioSource>()) {
        PlayAtRandomPitch(*audio, 0.75f);
    } else {
        missing.Error("ExplosiveObject: no audio source for the explosion", this);
    }
    // Set only after the sound has started, or Update would find nothing playing and destroy the
    // prop early; without a source this lets Update destroy it straight away.
    audioPlayed = true;
    ShowEffect();
    Blast();
    HideRenderers();
}

void ExplosiveObject::HideRenderers() {
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) {
        mesh->SetEnabled(false);
        return;
    }
    for (auto* mesh : GetComponentsInChildren<engine::MeshRenderer>(true)) mesh->SetEnabled(false);
}

void ExplosiveObject::ShowEffect() {
    BlastTargets::ShowEffect(explosionEffect.Alive(), transform()->position(), explosionHeight, shockwaveHeight);
}

void ExplosiveObject::Blast() {
    engine::Vector3 centre = transform()->position();
    std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(centre, radius, blastMask);
    for (engine::Collider* other : found) {
        // An earlier handler (a chained prop, a death) may have destroyed it.
        if (!engine::Object::IsAlive(other)) continue;
        engine::Vector3 target = other->transform()->position();
        engine::Vector3 toTarget = target - centre;
        if (!engine::Physics::Raycast(centre, toTarget, hit, radius, blastMask)) continue;
        float distance = toTarget.magnitude();
        // The distance runs to the target's origin, so a large object can touch the sphere from
        // beyond radius; the clamp then gives 0. With damage 200 and radius 7, a target at 3.5
        // takes 100, and one at 6.97 gets about 0.86 and is not dispatched.
        explosionDamageAmt = explosionDamage * engine::Mathf::Clamp01(1.0f - distance / radius);
        if (explosionDamageAmt >= 1.0f) Dispatch(Source::Explosive, other, hit.collider, explosionDamageAmt, centre, this);
        if (!engine::Object::IsAlive(other)) continue;
        // Scaling the impulse by mass gives light and heavy bodies at the same spot the same
        // change of speed. Targets too far away for damage are still pushed.
        if (auto* body = other->gameObject()->GetComponent<engine::Rigidbody>())
            body->AddExplosionForce(blastForce * body->mass(), centre, radius, 3.0f, engine::ForceMode::Impulse);
    }
}

void ExplosiveObject::Update() {
    if (!audioPlayed) return;
    // The source sits on this object, so destroying it earlier would cut the sound off.
    auto* audio = GetComponent<engine::AudioSource>();
    if (audio && audio->isPlaying()) return;
    engine::Object::Destroy(gameObject());
}

}  // namespace game
