/*
 * Delays the switch-off by scheduling Objectoff through the name registered in Describe.
 */
#include "game/core/OnEnableScript.h"

#include "engine/scene/GameObject.h"

namespace game {

void OnEnableScript::OnEnable() { Invoke("Objectoff", 2.0f); }

void OnEnableScript::Objectoff() { gameObject()->SetActive(false); }

}  // namespace game
