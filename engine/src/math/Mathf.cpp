/*
 * Scalar helpers for wrapping, angles, easing, comparison and rounding. The angle functions work
 * in degrees and rest on DeltaAngle, which in turn rests on Repeat, so a change to the wrapping
 * rule reaches all of them.
 */
#include "engine/math/Mathf.h"

#include <climits>

namespace engine {

float Mathf::Min(std::initializer_list<float> values) {
    // An empty list gives 0 and must return before begin() is read.
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v < m ? v : m;
    return m;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v > m ? v : m;
    return m;
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor rounds towards minus infinity, so negative input wraps upwards: -30 with length 360
    // gives -30 + 360 = 330.
    float r = t - std::floor(t / length) * length;
    // Rounding can land on length itself (t just below 0); keep the result in [0, length).
    if (length > 0.0f) {
        if (r >= length || r < 0.0f) r = 0.0f;
    } else {
        r = Clamp(r, length, 0.0f);
    }
    return r;
}

// Rises to length and falls back over a period of twice the length: with length 3, t = 4 gives 3 -
// |4 - 3| = 2.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

// The shortest signed turn, above -180 and up to 180: from 10 to 350 the wrapped difference is
// 340, which becomes -20.
float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// When target is near enough it is returned as given; otherwise the result stays on current's side
// of the wrap and may leave 0 to 360.
float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Moves like a damped spring. The caller must keep velocity between calls, as it carries the
// motion from one step to the next.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A cheap approximation of e to the power -x.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; target is then moved to match, which is why
    // originalTo was saved.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

// The tolerance grows with the larger value, about 0.001 at 1000, and has a small fixed minimum
// near 0.
bool Mathf::Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
    if (!std::isfinite(f)) return f;
    float fl = std::floor(f);
    float diff = f - fl;  // exact for floats
    // Ties go to the even side: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    if (diff > 0.5f) return fl + 1.0f;
    if (diff < 0.5f) return fl;
    // Exactly half: pick the even neighbour.
    return std::fmod(fl, 2.0f) == 0.0f ? fl : fl + 1.0f;
}

// Casting an out-of-range float to int is undefined, so NaN and both ends are handled before the
// cast.
int Mathf::FloatToIntSaturating(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return INT_MAX;
    if (f <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}

}  // namespace engine
