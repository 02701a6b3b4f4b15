/*
 * Keeps a prop hanging until damage or a collision calls Fall, which plays a sound and turns
 * gravity on.
 */
#include "game/weapons/AppleFall.h"

#include "engine/physics/Rigidbody.h"
#include "game/weapons/PropSound.h"

namespace game {

void AppleFall::Describe(engine::TypeBuilder<AppleFall>& t) {
    t.Field("myTransform", &AppleFall::myTransform).Message("ApplyDamage", &AppleFall::ApplyDamage);
}

void AppleFall::Start() { myTransform = transform(); }

void AppleFall::ApplyDamage(float) { Fall(); }

void AppleFall::OnCollisionEnter(const engine::Collision&) { Fall(); }

void AppleFall::Fall() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) {
        missing.Error("AppleFall: no rigid body to drop", this);
        return;
    }
    // Gravity doubles as the "already fallen" mark, so later hits and the landing itself make no
    // further sound.
    if (body->useGravity()) return;
    if (auto* audio = GetComponent<engine::AudioSource>()) {
        PlayAtRandomPitch(*audio, 0.75f);
    } else {
        // A missing sound is only logged; the prop still drops.
        missing.Error("AppleFall: no audio source", this);
    }
    body->SetUseGravity(true);
}

}  // namespace game
