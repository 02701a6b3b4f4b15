#include "game/flow/PointSystemManager.h"

#include "game/core/Locator.h"

namespace game {

void PointSystemManager::Awake() { Locator::Add(this, false); }

}  // namespace game
