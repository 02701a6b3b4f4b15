/*
 * Spins a physics wheel and brakes it by hand. A press records a request in the preferences and
 * asks for a rewarded ad; the reward callback applies the torque and marks the spin as running.
 * Each frame then slows the wheel, and the mark is lifted only after it has stood still for half a
 * second in total.
 */
#include "game/online/Roulette.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/online/HomeScreen.h"

namespace game {

void Roulette::Describe(engine::TypeBuilder<Roulette>& t) {
    t.Field("RotatePower", &Roulette::RotatePower)
        .Field("StopPower", &Roulette::StopPower)
        .Field("rbody", &Roulette::rbody)
        .Method("Rotete", &Roulette::Rotete)
        .Method("RewardCallBack", &Roulette::RewardCallBack)
        .Method("Win", &Roulette::Win);
}

void Roulette::Start() {
    instance = engine::Ref<Roulette>(this);
    IRewardCallBack::Offer(this);
}

void Roulette::OnDestroy() {
    // Clears the shared reference only if it still points here, so a copy that has since taken
    // over stays registered.
    if (instance.get() == this) instance = {};
}

void Roulette::Rotete() {
    auto* ads = HomeScreen::instance.get();
    if (!ads) return;
    // Written before the ad is requested, so the mark is already in place when the ad call begins.
    engine::Prefs::SetInt("RewardCallBack", 1);
    ads->ShowRewardedAd();
}

void Roulette::RewardCallBack() {
    // A second reward during a spin adds no torque.
    if (inRotate == 1) return;
    if (!rbody) {
        engine::Log::Error("The roulette has no rigid body", this);
        return;
    }
    rbody->AddTorque(RotatePower);
    inRotate = 1;
}

void Roulette::Update() {
    if (!rbody) return;
    const float speed = rbody->angularVelocity();
    // Braked by magnitude, so a wheel turning the other way stops too.
    if (speed != 0.0f) {
        // At -200 with StopPower 100 and a 0.02 s frame, the magnitude drops to 198 and the sign
        // is put back, giving -198. The floor at 0 keeps braking from reversing the wheel, and
        // 1440 caps its speed either way.
        const float slower = std::max(0.0f, std::abs(speed) - StopPower * engine::Time::deltaTime());
        rbody->SetAngularVelocity(std::copysign(std::min(slower, 1440.0f), speed));
        return;
    }
    if (inRotate != 1) return;
    t += engine::Time::deltaTime();
    if (t >= 0.5f) {
        inRotate = 0;
        t = 0.0f;
    }
}

void Roulette::Win(int number) { engine::Log::Info(std::to_string(number), this); }

}  // namespace game
