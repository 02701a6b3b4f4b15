#pragma once
#include "engine/core/Ref.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/online/IRewardCallBack.h"

namespace game {

/// The physics roulette: one push of torque when a rewarded ad pays out, then it brakes to a stop.
/// It pays nothing.
class Roulette : public engine::MonoBehaviour, public IRewardCallBack {
    VANTREL_TYPE(Roulette, engine::MonoBehaviour)

    static inline engine::Ref<Roulette> instance;

    /// Torque of the push.
    float RotatePower = 0.0f;
    /// Braking, degrees per second per second.
    float StopPower = 0.0f;
    engine::Ref<engine::Rigidbody2D> rbody;
    /// 1 while a spin runs.
    int inRotate = 0;
    /// Seconds stopped.
    float t = 0.0f;

    void Rotete();
    void RewardCallBack() override;
    void Win(int number);

    static void Describe(engine::TypeBuilder<Roulette>& t);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
