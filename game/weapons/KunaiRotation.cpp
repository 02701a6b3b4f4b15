/*
 * Rotates the object each frame by its speeds times the frame time, whatever the frame rate.
 */
#include "game/weapons/KunaiRotation.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void KunaiRotation::Update() {
    transform()->Rotate(engine::Vector3(xSpeed, ySpeed, zSpeed) * engine::Time::deltaTime());
}

}  // namespace game
