/*
 * Casts one ray from the object's position along its forward axis at each SendDamage call; a miss
 * ends the call with neither message nor sound.
 */
#include "game/weapons/RayDamageSender.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace game {

void RayDamageSender::Describe(engine::TypeBuilder<RayDamageSender>& t) {
    t.Field("mask", &RayDamageSender::mask)
        .Field("maxDistance", &RayDamageSender::maxDistance)
        .Field("methodName", &RayDamageSender::methodName)
        .Field("hitSound", &RayDamageSender::hitSound)
        .Method("SendDamage", &RayDamageSender::SendDamage);
}

void RayDamageSender::SendDamage(float damage) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform()->position(), transform()->forward(), hit, maxDistance, mask)) return;
    if (hit.transform) hit.transform->gameObject()->SendMessageUpwards(methodName, engine::Value(damage), false);
    // The sound comes after the message, so a hit on an object without an audio source still deals
    // its damage and only the sound is replaced by a logged error.
    auto* audio = GetComponent<engine::AudioSource>();
    if (!audio) {
        missing.Error("RayDamageSender: no audio source for the hit sound", this);
        return;
    }
    audio->PlayOneShot(hitSound.Alive());
}

}  // namespace game
