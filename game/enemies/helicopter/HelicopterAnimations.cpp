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

void HelicopterAnimations::Start() {
    if (helicopterTransform.Alive()) return;
    if (engine::GameObject* model = engine::GameObject::Find("Helicopter_anim"))
        helicopterTransform = model->transform();
}

engine::Routine HelicopterAnimations::FrontTilt() {
    frontTilt = true;
    for (int c = 0;; ++c) {
        engine::Transform* body = helicopterTransform.Alive();
        if (!body) co_return;
        Vector3 e = body->eulerAngles();
        body->SetEulerAngles({static_cast<float>(c), e.y, e.z});
        if (static_cast<float>(c) >= frontTiltDegrees) co_return;
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Routine HelicopterAnimations::BackTilt() {
    backTilt = true;
    engine::Transform* body = helicopterTransform.Alive();
    if (!body) co_return;
    Vector3 start = body->eulerAngles();
    for (int c = 360;; --c) {
        body = helicopterTransform.Alive();
        if (!body) co_return;
        body->SetEulerAngles({static_cast<float>(c), start.y, start.z});
        if (static_cast<float>(c) <= 360.0f - backTiltDegrees) co_return;
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Routine HelicopterAnimations::LeftTilt() {
    leftTilt = true;
    for (int c = 0;; ++c) {
        engine::Transform* body = helicopterTransform.Alive();
        if (!body) co_return;
        Vector3 e = body->eulerAngles();
        body->SetEulerAngles({e.x, e.y, static_cast<float>(c)});
        if (static_cast<float>(c) >= sidesTiltDegrees) co_return;
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Routine HelicopterAnimations::RightTilt() {
    rightTilt = true;
    for (int c = 360;; --c) {
        engine::Transform* body = helicopterTransform.Alive();
        if (!body) co_return;
        Vector3 e = body->eulerAngles();
        body->SetEulerAngles({e.x, e.y, static_cast<float>(c)});
        if (static_cast<float>(c) <= 360.0f - sidesTiltDegrees) co_return;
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
