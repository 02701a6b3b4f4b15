/*
 * Moves the platform each frame in an endless routine, with the z of its two ends deciding the
 * direction. Both ends are looked up again each frame, so they may move, and losing either one
 * stops the routine for good.
 */
#include "game/screens/MovingPlatform.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace game {

void MovingPlatform::Start() { StartRoutine("Move", Move()); }

engine::Routine MovingPlatform::Move() {
    for (;;) {
        engine::Transform* a = pointA.Alive();
        engine::Transform* b = pointB.Alive();
        if (!a || !b) {
            engine::Log::Error("MovingPlatform: an end (pointA or pointB) is missing; the platform stays",
                               this);
            co_return;
        }
        // pointA must be the end with the smaller z. Between the ends the direction is kept.
        float z = transform()->position().z;
        if (z < a->position().z)
            direction = 1.0f;
        else if (z > b->position().z)
            direction = -1.0f;
        // Scaling by frame time keeps the speed independent of the frame rate: at speed 1, a frame
        // of 1/60 second moves 1 unit on each axis and one of 1/30 second moves 2.
        float d = engine::Time::deltaTime() * 60.0f * direction * speed;
        transform()->Translate(engine::Vector3(-d, 0.0f, d), engine::Space::World);
        co_await engine::NextFrame();
    }
}

void MovingPlatform::Describe(engine::TypeBuilder<MovingPlatform>& t) {
    t.Field("pointA", &MovingPlatform::pointA)
        .Field("pointB", &MovingPlatform::pointB)
        .Field("speed", &MovingPlatform::speed)
        .Field("direction", &MovingPlatform::direction);
}

}  // namespace game
