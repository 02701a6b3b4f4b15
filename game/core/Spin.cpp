/*
 * Turns the object each frame, scaling by frame time to stay frame-rate independent.
 */
#include "game/core/Spin.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void Spin::Update() {
    transform()->Rotate(engine::Vector3::up(), speed * engine::Time::deltaTime(), engine::Space::World);
}

}  // namespace game
