/*
 * Starts a one-second routine that ends by deactivating the object, and keeps the routine's id.
 */
#include "game/core/fireParticleFX.h"

#include "engine/scene/GameObject.h"

namespace game {

void fireParticleFX::OnEnabled() { disableObject = StartRoutine("disableFX", DisableFX()); }

engine::Routine fireParticleFX::DisableFX() {
    co_await engine::WaitForSeconds(1.0f);
    gameObject()->SetActive(false);
}

}  // namespace game
