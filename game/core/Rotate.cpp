/*
 * Accumulates yaw in its own `angle`, seeded in Start, instead of rereading the transform each
 * frame.
 */
#include "game/core/Rotate.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
    angle.y += 100.0f * engine::Time::deltaTime();
    transform()->SetEulerAngles(angle);
}

}  // namespace game
