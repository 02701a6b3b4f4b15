/*
 * Deactivates the object from within its own enable callback.
 */
#include "game/core/iOSGameObjectEnabler.h"

#include "engine/scene/GameObject.h"

namespace game {

void iOSGameObjectEnabler::OnEnable() { gameObject()->SetActive(false); }

}  // namespace game
