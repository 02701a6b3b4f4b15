/*
 * Applies a turn scaled by frame time on each Update.
 */
#include "game/core/RotateLevels.h"

#include "engine/time/Time.h"

namespace game {

void RotateLevels::Update() { transform()->Rotate(rotationSpeed * engine::Time::deltaTime(), space); }

}  // namespace game
