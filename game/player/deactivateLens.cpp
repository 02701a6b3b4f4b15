/*
 * Looks the player up once at start, then sets the lens each frame to the opposite of his zoomed
 * flag.
 */
#include "game/player/deactivateLens.h"

#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"

namespace game {

void deactivateLens::Start() { player = Locator::Get<FPSPlayer>(); }

void deactivateLens::Update() {
    engine::GameObject* lens = Lens.Alive();
    FPSPlayer* p = player.Alive();
    if (!lens || !p) return;
    if (lens->activeSelf() == p->zoomed) lens->SetActive(!p->zoomed);
}

}  // namespace game
