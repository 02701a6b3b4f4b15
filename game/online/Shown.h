#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

namespace game {

/// Shows or hides a scene reference that may be unset or gone.
inline void Shown(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Alive()) o->SetActive(on);
}

}  // namespace game
