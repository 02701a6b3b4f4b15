/*
 * Turns the drone's body model by writing its Euler angles from coroutines, one step a frame. The
 * four tilt starters raise a direction flag and hand a routine to StartOnce under a fixed name.
 * Those flags are the shared state: they stay raised after a tilt has ended, so that
 * ReturnToOriginalRotation can tell which way leads back to level, and it clears them once both
 * axes are done.
 */
#include "game/enemies/drone/FlyingObjectAnimations.h"

#include "engine/math/Vector3.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/scene/GameObject.h"

namespace game {

using engine::Vector3;

void FlyingObjectAnimations::Describe(engine::TypeBuilder<FlyingObjectAnimations>& t) {
    t.Field("helicopterTransform", &FlyingObjectAnimations::helicopterTransform)
        .Field("frontTiltDegrees", &FlyingObjectAnimations::frontTiltDegrees)
        .Field("backTiltDegrees", &FlyingObjectAnimations::backTiltDegrees)
        .Field("sidesTiltDegrees", &FlyingObjectAnimations::sidesTiltDegrees)
        .Method("StartFrontTilt", &FlyingObjectAnimations::StartFrontTilt)
        .Method("StopTilts", &FlyingObjectAnimations::StopTilts);
}

engine::Transform* FlyingObjectAnimations::Model() {
    // Shot down: the body goes with the drone in this very frame, and a running tilt just ends.
    if (IsDestroyed()) return nullptr;
    // The routines ask for the model again at each step and keep no pointer across a wait, because
    // the body can be destroyed between two frames. A null answer ends them.
    engine::Transform* model = helicopterTransform.Alive();
    if (!model) missing.Error("FlyingObjectAnimations: no body model to tilt", this);
    return model;
}

void FlyingObjectAnimations::StartOnce(const char* name, engine::Routine routine) {
    if (!gameObject()->activeInHierarchy() || RunningRoutines(name) > 0) return;
    StartRoutine(name, std::move(routine));
}

void FlyingObjectAnimations::StartFrontTilt() {
    frontTilt = true;
    StartOnce("FrontTilt", Tilt(0, 1, frontTiltDegrees));
}

void FlyingObjectAnimations::StartBackTilt() {
    backTilt = true;
    StartOnce("BackTilt", BackTilt());
}

void FlyingObjectAnimations::StartLeftTilt() {
    leftTilt = true;
    StartOnce("LeftTilt", Tilt(2, 1, sidesTiltDegrees));
}

void FlyingObjectAnimations::StartRightTilt() {
    rightTilt = true;
    StartOnce("RightTilt", Tilt(2, -1, sidesTiltDegrees));
}
void FlyingObjectAnimations::StopTilts() { StartOnce("ReturnToOriginalRotation", ReturnToOriginalRotation()); }

engine::Routine FlyingObjectAnimations::Tilt(int axis, int step, float degrees) {
    // Up from 0 to the degrees, or down from 360 to 360 minus them, one degree a frame.
    for (int c = step > 0 ? 0 : 360;; c += step) {
        engine::Transform* model = Model();
        if (!model) co_return;
        Vector3 e = model->eulerAngles();
        (axis == 0 ? e.x : e.z) = static_cast<float>(c);
        model->SetEulerAngles(e);
        float angle = static_cast<float>(c);
        // Tested after the angle is written, so the body ends on the first whole degree at or past
        // the target: 12.5 degrees stops at 13 going up, and at 347 going down from 360.
        if (step > 0 ? angle >= degrees : angle <= 360.0f - degrees) co_return;
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Routine FlyingObjectAnimations::BackTilt() {
    engine::Transform* first = Model();
    if (!first) co_return;
    Vector3 start = first->eulerAngles();
    for (int c = 360;; --c) {
        engine::Transform* model = Model();
        if (!model) co_return;
        model->SetEulerAngles({static_cast<float>(c), start.y, start.z});
        if (static_cast<float>(c) <= 360.0f - backTiltDegrees) co_return;
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Routine FlyingObjectAnimations::ReturnToOriginalRotation() {
    bool pitchDone = false, rollDone = false;
    while (true) {
        engine::Transform* model = Model();
        if (!model) co_return;
        Vector3 e = model->eulerAngles();
        float x = e.x, z = e.z;
        if (!pitchDone) {
            // A front tilt of 20 counts down 19, 18 and so on to 1, and the last branch then
            // writes 0. A back tilt left at 340 counts up towards 360, which is level again.
            // frontTilt is tested first, so it decides when both flags are raised.
            if (x > 1.0f && frontTilt) x -= 1.0f;
            else if (x > 1.0f && backTilt) x += 1.0f;
            else x = 0.0f, pitchDone = true;
        }
        if (!rollDone) {
            if (z > 1.0f && leftTilt) z -= 1.0f;
            else if (z > 1.0f && rightTilt) z += 1.0f;
            else z = 0.0f, rollDone = true;
        }
        model->SetEulerAngles({x, e.y, z});
        if (pitchDone && rollDone) {
            // Cleared only when both axes are level: pitch and roll can finish in different
            // frames, and the slower one still needs its flag to know the direction.
            frontTilt = backTilt = leftTilt = rightTilt = false;
            co_return;
        }
        co_await engine::WaitForEndOfFrame();
    }
}

}  // namespace game
