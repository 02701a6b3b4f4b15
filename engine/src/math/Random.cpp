/*
 * Draws random numbers, points and rotations from one generator shared by the whole program. Each
 * draw advances that sequence, so adding or removing a call changes all later results for the same
 * seed.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace engine {

namespace {
// Built on first use, so initialisers in other files can already draw from it.
std::mt19937& Engine() {
    static std::mt19937 engine(Random::kDefaultSeed);
    return engine;
}

// [0, 1] with both ends reachable; computed in double so every platform agrees.
double Unit() { return static_cast<double>(Engine()()) / 4294967295.0; }
}  // namespace

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }
RandomState Random::state() { return RandomState{Engine()}; }
// Replaces the whole generator, including its place in the sequence, where InitState restarts from
// a seed.
void Random::SetState(const RandomState& s) { Engine() = s.engine; }
std::uint32_t Random::NextUInt() { return static_cast<std::uint32_t>(Engine()()); }

float Random::value() { return static_cast<float>(Unit()); }

float Random::Range(float min, float max) {
    double t = Unit();
    // Weighted form: t = 0 gives min and t = 1 gives max exactly.
    double r = static_cast<double>(min) * (1.0 - t) + static_cast<double>(max) * t;
    float f = static_cast<float>(r);
    // The bounds may come in either order, and the clamp keeps rounding in the blend from leaving
    // them.
    float lo = min < max ? min : max, hi = min < max ? max : min;
    return f < lo ? lo : (f > hi ? hi : f);
}

// max is excluded in both directions: Range(2, 5) gives 2 to 4, and Range(5, 2) gives 5 down to 3.
// Equal bounds return without using up a draw.
int Random::Range(int min, int max) {
    if (min == max) return min;
    // The difference of two ints can overflow int, so it is taken in 64 bits.
    std::int64_t span = static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min);
    std::uint64_t n = static_cast<std::uint64_t>(span < 0 ? -span : span);
    // Unbiased draw of k in [0, n) by rejection.
    const std::uint64_t range = 4294967296ull;
    // The largest multiple of n that fits. For n = 10 it is 4294967290, and the six values above
    // it are redrawn, because they would favour the remainders 0 to 5.
    const std::uint64_t limit = range - range % n;
    std::uint64_t u;
    do u = Engine()();
    while (u >= limit);
    std::int64_t k = static_cast<std::int64_t>(u % n);
    return static_cast<int>(span < 0 ? static_cast<std::int64_t>(min) - k
                                     : static_cast<std::int64_t>(min) + k);
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p(static_cast<float>(Unit() * 2.0 - 1.0), static_cast<float>(Unit() * 2.0 - 1.0),
                  static_cast<float>(Unit() * 2.0 - 1.0));
        // Discarding points outside the ball keeps the density even; about half the cube's points
        // pass.
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p(static_cast<float>(Unit() * 2.0 - 1.0), static_cast<float>(Unit() * 2.0 - 1.0));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float sq = p.sqrMagnitude();
        // Points very near the centre are redrawn, since dividing by their tiny length would
        // magnify rounding.
        if (sq > 1e-6f) return p / std::sqrt(sq);
    }
}

Quaternion Random::rotation() {
    // Shoemake's uniform random rotation.
    double u1 = Unit(), u2 = Unit() * 2.0 * 3.14159265358979323846,
           u3 = Unit() * 2.0 * 3.14159265358979323846;
    // The squares of a and b sum to 1, so the four components already have unit length up to
    // rounding.
    double a = std::sqrt(1.0 - u1), b = std::sqrt(u1);
    return Quaternion(static_cast<float>(a * std::sin(u2)), static_cast<float>(a * std::cos(u2)),
                      static_cast<float>(b * std::sin(u3)), static_cast<float>(b * std::cos(u3)))
        .normalized();
}

}  // namespace engine
