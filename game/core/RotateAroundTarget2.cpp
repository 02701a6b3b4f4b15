/*
 * Turns toward a target's heading while canRotate is set, logging a missing target only once per
 * component.
 */
#include "game/core/RotateAroundTarget2.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

namespace game {

void RotateAroundTarget2::Update() {
    if (!canRotate) return;
    engine::GameObject* t = target.Alive();
    if (!t) {
        if (!reportedMissing) engine::Log::Error("RotateAroundTarget2: no target to turn toward", this);
        reportedMissing = true;
        return;
    }
    engine::Vector3 f = t->transform()->forward();
    // Dropping y removes the pitch, so a target tilted up or down still gives a level heading.
    engine::Quaternion look = engine::Quaternion::LookRotation(engine::Vector3(f.x, 0.0f, f.z));
    transform()->SetRotation(
        engine::Quaternion::Slerp(transform()->rotation(), look, rotSpeed * engine::Time::deltaTime()));
}

}  // namespace game
