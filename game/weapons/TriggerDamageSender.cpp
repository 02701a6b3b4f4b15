/*
 * Fires for the first live collider that enters; a dead one is ignored and leaves the trigger in
 * place.
 */
#include "game/weapons/TriggerDamageSender.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace game {

void TriggerDamageSender::OnTriggerEnter(engine::Collider* other) {
    if (!engine::Object::IsAlive(other)) return;
    other->SendMessageUpwards(methodName, engine::Value(damage), false);
    engine::Object::Destroy(gameObject());
}

}  // namespace game
