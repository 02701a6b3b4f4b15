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
    engine::Transform* model = helicopterTransform.Alive();
    if (!model) missing.Error("FlyingObjectAnimations: no body model to tilt", this);
    return model;
}

void FlyingObjectAnimations::StartOnce(const char* name, engine::Routine routine) {
    if (!gameObject()->activeInHierarchy() || RunningRoutines(name) > 0) return;
    StartRoutine(name, std::move(routine));
}

void FlyingObjectAnimations::StartFrontTilt() { StartOnce("FrontTilt", FrontTilt()); }
void FlyingObjectAnimations::StartBackTilt() { StartOnce("BackTilt", BackTilt()); }
void FlyingObjectAnimations::StartLeftTilt() { StartOnce("LeftTilt", LeftTilt()); }
void FlyingObjectAnimations::StartRightTilt() { StartOnce("RightTilt", RightTilt()); }
void FlyingObjectAnimations::StopTilts() { StartOnce("ReturnToOriginalRotation", ReturnToOriginalRotation()); }

engine::Routine FlyingObjectAnimations::FrontTilt() {
    frontTilt = true;
    for (int c = 0;; ++c) {
        engine::Transform* model = Model();
        if (!model) co_return;
        Vector3 e = model->eulerAngles();
        model->SetEulerAngles({static_cast<float>(c), e.y, e.z});
        if (static_cast<float>(c) >= frontTiltDegrees) co_return;
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Routine FlyingObjectAnimations::BackTilt() {
    backTilt = true;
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

engine::Routine FlyingObjectAnimations::LeftTilt() {
    leftTilt = true;
    for (int c = 0;; ++c) {
        engine::Transform* model = Model();
        if (!model) co_return;
        Vector3 e = model->eulerAngles();
        model->SetEulerAngles({e.x, e.y, static_cast<float>(c)});
        if (static_cast<float>(c) >= sidesTiltDegrees) co_return;
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Routine FlyingObjectAnimations::RightTilt() {
    rightTilt = true;
    for (int c = 360;; --c) {
        engine::Transform* model = Model();
        if (!model) co_return;
        Vector3 e = model->eulerAngles();
        model->SetEulerAngles({e.x, e.y, static_cast<float>(c)});
        if (static_cast<float>(c) <= 360.0f - sidesTiltDegrees) co_return;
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
            frontTilt = backTilt = leftTilt = rightTilt = false;
            co_return;
        }
        co_await engine::WaitForEndOfFrame();
    }
}

}  // namespace game
