/*
 * Opens the save-me popup when a collider whose own object is tagged "Player" leaves this trigger;
 * others are ignored.
 */
#include "game/flow/KillOnExit.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/flow/Death.h"

namespace game {

void KillOnExit::OnTriggerExit(engine::Collider* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (object && object->CompareTag("Player")) Death::OpenSaveMe();
}

}  // namespace game
