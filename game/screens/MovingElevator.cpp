/*
 * Moves the elevator a little each frame in an endless routine and flips its direction once it has
 * passed an end. The upper end is a position copied at the start, while the lower end is read
 * again each frame and may move.
 */
#include "game/screens/MovingElevator.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace game {

void MovingElevator::Start() { StartRoutine("Move", Move()); }

engine::Routine MovingElevator::Move() {
    pointA = transform()->position();
    for (;;) {
        engine::Transform* lower = pointB.Alive();
        if (!lower) {
            engine::Log::Error("MovingElevator: no lower end (pointB); the elevator stays", this);
            co_return;
        }
        float y = transform()->position().y;
        // Between the ends neither test holds and the direction is kept. The turn comes after an
        // end is passed, so the elevator can overshoot by up to one frame's step.
        if (y > pointA.y)
            direction = -1.0f;
        else if (y < lower->position().y)
            direction = 1.0f;
        transform()->Translate(
            engine::Vector3(0.0f, engine::Time::deltaTime() * 60.0f * speed * direction, 0.0f),
            engine::Space::World);
        co_await engine::NextFrame();
    }
}

void MovingElevator::Describe(engine::TypeBuilder<MovingElevator>& t) {
    t.Field("pointB", &MovingElevator::pointB)
        .Field("pointA", &MovingElevator::pointA)
        .Field("speed", &MovingElevator::speed)
        .Field("direction", &MovingElevator::direction);
}

}  // namespace game
