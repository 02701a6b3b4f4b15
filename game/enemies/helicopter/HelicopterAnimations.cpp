#include "game/enemies/helicopter/HelicopterAnimations.h"

#include "engine/scene/GameObject.h"

namespace game {

using engine::Vector3;

void HelicopterAnimations::Describe(engine::TypeBuilder<HelicopterAnimations>& t) {
    t.Field("helicopterTransform", &HelicopterAnimations::helicopterTransform)
        .Field("frontTiltDegrees", &HelicopterAnimations::frontTiltDegrees)
        .Field("backTiltDegrees", &HelicopterAnimations::backTiltDegrees)
        .Field("sidesTiltDegrees", &HelicopterAnimations::sidesTiltDegrees)
        .Method("StartFrontTilt", &HelicopterAnimations::StartFrontTilt)
        .Method("StartBackTilt", &HelicopterAnimations::StartBackTilt)
        .Method("StopTilts", &HelicopterAnimations::StopTilts)
        .Method("FrontTilt", &HelicopterAnimations::FrontTilt)
        .Method("BackTilt", &HelicopterAnimations::BackTilt)
        .Method("LeftTilt", &HelicopterAnimations::LeftTilt)
        .Method("RightTilt", &HelicopterAnimations::RightTilt)
        .Method("ReturnToOriginalRotation", &HelicopterAnimations::ReturnToOriginalRotation);
}

void HelicopterAnimations::SetUpHelicopterAnimations() {
    frontTiltDegrees = 20.0f;
    backTiltDegrees = 12.0f;
    sidesTiltDegrees = 12.0f;
}

// Before any sibling's first frame: the take-off tilts the model from its Start.
void HelicopterAnimations::Awake() {
    if (helicopterTransform.Alive()) return;
    if (engine::GameObject* model = engine::GameObject::Find("Helicopter_anim"))
        helicopterTransform = model->transform();
}

engine::Routine HelicopterAnimations::FrontTilt() {
    frontTilt = true;
    return Tilt(0, 1, frontTiltDegrees, false);
}

// Yaw and roll stay frozen at their start values while it runs.
engine::Routine HelicopterAnimations::BackTilt() {
    backTilt = true;
    return Tilt(0, -1, backTiltDegrees, true);
}

engine::Routine HelicopterAnimations::LeftTilt() {
    leftTilt = true;
    return Tilt(2, 1, sidesTiltDegrees, false);
}

engine::Routine HelicopterAnimations::RightTilt() {
    rightTilt = true;
    return Tilt(2, -1, sidesTiltDegrees, false);
}

engine::Routine HelicopterAnimations::Tilt(int axis, int direction, float degrees, bool freezeOthers) {
    engine::Transform* body = helicopterTransform.Alive();
    if (!body) co_return;
    Vector3 start = body->eulerAngles();
    for (int c = direction > 0 ? 0 : 360;; c += direction) {
        body = helicopterTransform.Alive();
        if (!body) co_return;
        Vector3 e = freezeOthers ? start : body->eulerAngles();
        e[axis] = static_cast<float>(c);
        body->SetEulerAngles(e);
        float angle = static_cast<float>(c);
        if (direction > 0 ? angle >= degrees : angle <= 360.0f - degrees) co_return;
        co_await engine::WaitForEndOfFrame();
    }
}

namespace {
// One degree back toward level. The side of the circle decides the way, not which tilt ran:
// with both flags set (a gun run begun during the take-off's back tilt) stepping down from 348
// would pass through 270, where the read-back flips and level is never reached.
bool StepToLevel(float& angle, bool tilted) {
    if (angle <= 1.0f || !tilted) {
        angle = 0.0f;
        return true;
    }
    angle += angle < 180.0f ? -1.0f : 1.0f;
    return false;
}
}  // namespace

engine::Routine HelicopterAnimations::ReturnToOriginalRotation() {
    bool pitchDone = false, rollDone = false;
    while (true) {
        engine::Transform* body = helicopterTransform.Alive();
        if (!body) co_return;
        Vector3 e = body->eulerAngles();
        if (!pitchDone) pitchDone = StepToLevel(e.x, frontTilt || backTilt);
        if (!rollDone) rollDone = StepToLevel(e.z, leftTilt || rightTilt);
        body->SetEulerAngles(e);
        if (pitchDone && rollDone) {
            frontTilt = backTilt = leftTilt = rightTilt = false;
            co_return;
        }
        co_await engine::WaitForEndOfFrame();
    }
}

}  // namespace game
