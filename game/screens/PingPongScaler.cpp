/*
 * Start records the smallest size and the signs of the x and y scale, and Update then writes one
 * common magnitude to the axes each frame, putting the signs back.
 */
#include "game/screens/PingPongScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void PingPongScaler::Start() {
    engine::Vector3 start = transform()->localScale();
    MinX = std::fabs(start.x);
    xIsNegative = start.x < 0.0f;
    yIsNegative = start.y < 0.0f;
    // Replaces only the magnitude; the signs still come from the starting scale.
    if (customMinSize) MinX = customMin;
}

void PingPongScaler::Update() {
    if (!isScaling) return;
    // ScaleTime is the divisor below, so zero must not get through.
    if (ScaleTime <= 0.0f) {
        missing.Error("PingPongScaler: ScaleTime must be above 0; the object keeps its size", this);
        return;
    }
    // The wave moves one scale unit per ScaleTime. With MinX 1, MaxSize 2 and ScaleTime 2, s is
    // 1.5 at 1 second, 2 at 2 seconds and 1.5 again at 3.
    float s = MinX + engine::Mathf::PingPong(engine::Time::time() / ScaleTime, MaxSize - MinX);
    transform()->SetLocalScale(
        engine::Vector3(xIsNegative ? -s : s, yIsNegative ? -s : s, bIs2DObject ? 1.0f : s));
}

void PingPongScaler::Describe(engine::TypeBuilder<PingPongScaler>& t) {
    t.Field("MaxSize", &PingPongScaler::MaxSize)
        .Field("ScaleTime", &PingPongScaler::ScaleTime)
        .Field("bIs2DObject", &PingPongScaler::bIs2DObject)
        .Field("isScaling", &PingPongScaler::isScaling)
        .Field("MinX", &PingPongScaler::MinX)
        .Field("xIsNegative", &PingPongScaler::xIsNegative)
        .Field("yIsNegative", &PingPongScaler::yIsNegative)
        .Field("customMinSize", &PingPongScaler::customMinSize)
        .Field("customMin", &PingPongScaler::customMin);
}

}  // namespace game
