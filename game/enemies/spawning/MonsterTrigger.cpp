/*
 * Deactivates a list of objects at Start and activates them on an event: the player entering a
 * volume, or an ActivateObject message. Both components go through SetAllActive, which skips
 * objects that no longer exist.
 */
#include "game/enemies/spawning/MonsterTrigger.h"

namespace game {

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& ref : objects)
        if (engine::GameObject* g = ref.Alive()) g->SetActive(active);
}

void MonsterTrigger::Describe(engine::TypeBuilder<MonsterTrigger>& t) {
    t.Field("npcsToTrigger", &MonsterTrigger::npcsToTrigger);
}

void MonsterTrigger::Start() { SetAllActive(npcsToTrigger, false); }

void MonsterTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    SetAllActive(npcsToTrigger, true);
    // Removing the whole object is what makes the trigger fire only once.
    engine::Object::Destroy(gameObject());
}

void MonsterItemTrap::Describe(engine::TypeBuilder<MonsterItemTrap>& t) {
    t.Field("npcsToTrigger", &MonsterItemTrap::npcsToTrigger).Message("ActivateObject", &MonsterItemTrap::ActivateObject);
}

void MonsterItemTrap::Start() { SetAllActive(npcsToTrigger, false); }

// Keeps no state, so a repeat call simply activates the surviving objects again.
void MonsterItemTrap::ActivateObject() { SetAllActive(npcsToTrigger, true); }

}  // namespace game
