/*
 * Sets the object's local scale from the game clock: Update does it every frame with a sine, and
 * PingPong does it once per call with a triangle wave.
 */
#include "game/screens/SineScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void SineScaler::Awake() { tr = gameObject()->GetComponent<engine::RectTransform>(); }

void SineScaler::Update() {
    // A sine of 1 gives midScale × ratio and a sine of -1 gives midScale / ratio, so 1 and 1.25
    // swing between 1.25 and 0.8.
    float s = midScale * std::pow(ratio, std::sin(engine::Time::time() * rate));
    scale = engine::Vector2(s, s);
    transform()->SetLocalScale(engine::Vector3(s, s, 0.0f));
}

void SineScaler::PingPong() {
    float s = engine::Mathf::PingPong(engine::Time::time() * rate, ratio);
    transform()->SetLocalScale(engine::Vector3(s, s, s));
}

void SineScaler::Describe(engine::TypeBuilder<SineScaler>& t) {
    t.Field("rate", &SineScaler::rate)
        .Field("midScale", &SineScaler::midScale)
        .Field("ratio", &SineScaler::ratio)
        .Field("tr", &SineScaler::tr)
        .Method("PingPong", &SineScaler::PingPong);
}

}  // namespace game
