/*
 * Runs a mine as two cooperating instances of one class. The instance on the trigger sphere only
 * watches for entries and starts Detonate on its parent's instance; the body also starts it itself
 * when damaged. The detonated flag is set before the routine starts, so a second entry or hit
 * cannot start it again. Detonate shows the effect and calls Blast in an order chosen by
 * triggered, and FixedUpdate removes the body once both have happened and the sound has ended.
 */
#include "game/weapons/MineExplosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/player/CameraKick.h"
#include "game/player/PlayerLayers.h"
#include "game/player/WorldRecenter.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/PropSound.h"

namespace game {

void MineExplosion::Describe(engine::TypeBuilder<MineExplosion>& t) {
    t.Field("explosionDamage", &MineExplosion::explosionDamage)
        .Field("damageDelay", &MineExplosion::damageDelay)
        .Field("blastForce", &MineExplosion::blastForce)
        .Field("isRadiusCollider", &MineExplosion::isRadiusCollider)
        .Field("blastMask", &MineExplosion::blastMask)
        .Field("initPosMask", &MineExplosion::initPosMask)
        .Field("explosionEffect", &MineExplosion::explosionEffect)
        .Field("explosionFX", &MineExplosion::explosionFX)
        .Field("beepFx", &MineExplosion::beepFx)
        .Message("ApplyDamage", &MineExplosion::ApplyDamage)
        .Method("Detonate", &MineExplosion::Detonate);
}

void MineExplosion::Start() {
    myTransform = transform();
    // The recentering component sits on the player object, which is reached through the main
    // camera's kick component.
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* kick = camera->gameObject()->GetComponent<CameraKick>())
            if (engine::GameObject* body = kick->playerObj.Alive())
                WorldRecenterComponent = body->GetComponent<WorldRecenter>();
    // From here on only the mine body is set up: it takes its radius from the child sphere and
    // settles on the ground.
    if (isRadiusCollider) return;
    if (auto* sphere = GetComponentInChildren<engine::SphereCollider>())
        radius = sphere->radius();
    else
        missing.Error("MineExplosion: no trigger sphere among the mine's children", this);
    engine::Transform* self = transform();
    // Looks up to 2 units along the mine's own down axis. On a hit the mine is tilted from its up
    // axis to the ground normal, keeping the rest of its rotation, and moved to the hit point;
    // otherwise it stays as placed.
    if (engine::Physics::Raycast(self->position(), -self->up(), hitInit, 2.0f, initPosMask)) {
        self->SetRotation(engine::Quaternion::FromToRotation(self->up(), hitInit.normal) * self->rotation());
        self->SetPosition(hitInit.point);
    }
}

void MineExplosion::OnTriggerEnter(engine::Collider* other) {
    if (!isRadiusCollider || detonated || !engine::Object::IsAlive(other)) return;
    // Right after a world shift everything seems to enter.
    if (WorldRecenter* recenter = WorldRecenterComponent.Alive()) {
        // The window is scaled with time: after a shift at 10.0, entries are ignored up to 10.3 at
        // normal speed and up to 10.15 at half speed.
        if (engine::Time::time() <= recenter->worldRecenterTime + 0.3f * engine::Time::timeScale()) return;
    } else {
        missing.Error("MineExplosion: no world recentering found; entries are not held back after a shift", this);
    }
    int layer = other->gameObject()->layer;
    if (layer != kPlayerLayer && layer != kEnemyLayer && layer != kPropBlastLayer && layer != kAppleLayer) return;
    engine::GameObject* parent = gameObject()->ParentObject();
    MineExplosion* body = parent ? parent->GetComponent<MineExplosion>() : nullptr;
    if (!body) {
        missing.Error("MineExplosion: the trigger sphere has no mine body above it", this);
        return;
    }
    // Marks the sphere itself as spent even if the body is already going off from damage.
    detonated = true;
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->SetEnabled(false);
    if (body->detonated) return;
    // Must be set before the routine starts, because Detonate reads it to choose the beep branch.
    body->triggered = true;
    body->detonated = true;
    body->StartRoutine("Detonate", body->Detonate());
}

// Leaves triggered false, so Detonate takes the branch without the beep. A neighbouring blast that
// hits this mine again finds detonated set and does nothing.
void MineExplosion::ApplyDamage(float) {
    if (isRadiusCollider || detonated) return;
    detonated = true;
    DisableTriggerSphere();
    StartRoutine("Detonate", Detonate());
}

void MineExplosion::DisableTriggerSphere() {
    // A sphere on the mine body itself is left alone; those on its children are switched off.
    for (auto* sphere : GetComponentsInChildren<engine::SphereCollider>(true))
        if (sphere->gameObject() != gameObject()) sphere->SetEnabled(false);
}

engine::Routine MineExplosion::Detonate() {
    auto* audio = GetComponent<engine::AudioSource>();
    if (!audio) missing.Error("MineExplosion: no audio source for the beep and the explosion", this);
    auto explode = [this] {
        if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
        // A mine that goes off is seen going off, as an explosive prop is.
        BlastTargets::ShowEffect(explosionEffect.Alive(), transform()->position(), 0.0f, 0.0f);
        if (auto* source = GetComponent<engine::AudioSource>(); source && explosionFX) {
            source->clip = explosionFX;
            PlayAtRandomPitch(*source, 0.75f);
        }
        audioPlayed = true;
    };
    // With a delay of 0.2, a mine stepped on beeps at 0 and shows its effect and blasts at 0.2; a
    // damaged one shows its effect at 0 and blasts at 0.2.
    if (triggered) {
        if (audio && beepFx) {
            audio->clip = beepFx;
            audio->Play();
        }
        co_await engine::WaitForSeconds(damageDelay);
        explode();
        Blast();
    } else {
        explode();
        co_await engine::WaitForSeconds(damageDelay);
        Blast();
    }
}

void MineExplosion::Blast() {
    engine::Vector3 centre = transform()->position();
    // With a radius of 2, colliders within 3 units are considered, while the push below is given
    // the radius of 2.
    std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(centre, radius * 1.5f, blastMask);
    for (engine::Collider* other : found) {
        if (!engine::Object::IsAlive(other) || other->transform() == transform()) continue;
        // The line runs from the target to the mine and must meet the mine's own collider first;
        // anything else on blastMask in between shields the target.
        if (!engine::Physics::Linecast(other->transform()->position(), centre, hit, blastMask)) continue;
        if (!hit.collider || !OwnCollider(hit.collider)) continue;
        Dispatch(Source::Mine, other, other, explosionDamage, centre, this);
        // The damage may have destroyed the target, so it is checked again before its body is
        // touched.
        if (!engine::Object::IsAlive(other)) continue;
        // Scaling by mass gives light and heavy bodies the same change of speed: 15 per unit of
        // mass on a mass of 2 is an impulse of 30.
        if (auto* body = other->gameObject()->GetComponent<engine::Rigidbody>())
            body->AddExplosionForce(blastForce * body->mass(), centre, radius, 3.0f, engine::ForceMode::Impulse);
    }
    // Stays enabled until the loop is done, because the lines above have to end on the mine's own
    // collider.
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    blasted = true;
}

// Accepts the mine body and its direct children, not deeper descendants.
bool MineExplosion::OwnCollider(const engine::Collider* c) const {
    engine::Transform* t = c->transform();
    return t == transform() || t->parent() == transform();
}

void MineExplosion::FixedUpdate() {
    // The blast must have happened: a sound shorter than the delay would otherwise remove the
    // mine before it goes off.
    if (isRadiusCollider || !audioPlayed || !blasted) return;
    auto* audio = GetComponent<engine::AudioSource>();
    // Without an audio source there is nothing to wait for, and the mine is removed at once.
    if (audio && audio->isPlaying()) return;
    engine::Object::Destroy(gameObject());
}

}  // namespace game
