/*
 * Forwards a trigger entry to `action` after a null and tag test.
 */
#include "game/core/OnTriggerEnterMessage.h"

#include "engine/physics/Collider.h"

namespace game {

void OnTriggerEnterMessage::OnTriggerEnter(engine::Collider* other) {
    if (other && other->CompareTag(targetTag)) action.Invoke();
}

}  // namespace game
