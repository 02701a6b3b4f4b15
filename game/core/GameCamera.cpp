#include "game/core/GameCamera.h"

#include "game/core/Locator.h"

namespace game {

void GameCamera::Awake() { Locator::Add(this, false); }

}  // namespace game
