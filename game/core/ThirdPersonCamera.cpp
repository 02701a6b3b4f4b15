/*
 * Finds the object to follow once at start, then moves and turns the camera part of the way toward
 * it on each physics step.
 */
#include "game/core/ThirdPersonCamera.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void ThirdPersonCamera::Start() {
    engine::GameObject* camPos = engine::GameObject::Find("CamPos");
    // Replaces any value the scene gave pos, even when nothing is found.
    pos = camPos ? engine::Ref<engine::Transform>(camPos->transform()) : nullptr;
}

void ThirdPersonCamera::FixedUpdate() {
    engine::Transform* target = pos.Alive();
    if (!target) {
        if (!reportedMissing) engine::Log::Error("ThirdPersonCamera: no object named CamPos to follow", this);
        reportedMissing = true;
        return;
    }
    // With smooth at 3 and a delta of 0.02 s, t is 0.06: 6% of the remaining gap.
    float t = engine::Time::deltaTime() * smooth;
    engine::Transform* self = transform();
    self->SetPosition(engine::Vector3::Lerp(self->position(), target->position(), t));
    self->SetForward(engine::Vector3::Lerp(self->forward(), target->forward(), t));
}

}  // namespace game
