#pragma once
#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {

/// Scalar helpers with the semantics game code expects. Trigonometry takes and
/// returns radians, as there; everything angle-named (LerpAngle, DeltaAngle, ...) is in degrees.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    /// The smallest positive float (a denormal). Not a tolerance: use Approximately.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);
    /// 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    /// t is clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Degrees; takes the short way round, t clamped.
    static float LerpAngle(float a, float b, float t);
    /// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    /// Moves by at most maxDelta and returns target exactly once within reach.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    /// t wrapped into [0, length) (0 when length is 0).
    static float Repeat(float t, float length);
    /// Triangle wave: 0 .. length .. 0 with period 2 * length.
    static float PingPong(float t, float length);
    /// Hermite ease between from and to, t clamped.
    static float SmoothStep(float from, float to, float t);
    /// Critically damped spring towards target. velocity carries state between calls; smoothTime is
    /// clamped to at least 0.0001; deltaTime <= 0 leaves everything unchanged.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    /// Equality within a relative 1e-6 (or 8 * Epsilon near zero).
    static bool Approximately(float a, float b);

    /// Round half to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0).
    static float Round(float f);
    /// Round half to even, saturated to the int range (NaN -> 0).
    static int RoundToInt(float f) { return FloatToIntSaturating(Round(f)); }
    static int FloorToInt(float f) { return FloatToIntSaturating(std::floor(f)); }
    static int CeilToInt(float f) { return FloatToIntSaturating(std::ceil(f)); }
    /// Truncates toward zero; NaN gives 0 and values outside the int range saturate.
    static int FloatToIntSaturating(float f);

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    /// C fmod: the result keeps the sign of x.
    static float Fmod(float x, float y) { return std::fmod(x, y); }
    static bool IsFinite(float f) { return std::isfinite(f); }
};

}  // namespace engine
