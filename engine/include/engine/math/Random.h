#pragma once
#include <cstdint>
#include <random>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A saved generator position (Random::state / SetState).
struct RandomState {
    std::mt19937 engine;
};

/// The one seedable random source of the game (main thread only). Deterministic across
/// platforms: mt19937 output is standard and every conversion is done here, not by
/// std::uniform_*_distribution. Starts from a fixed seed; call InitState to choose one.
class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    static void InitState(std::uint32_t seed);
    static RandomState state();
    static void SetState(const RandomState& s);

    /// Uniform in [min, max], both ends included; bounds may come in either order.
    static float Range(float min, float max);
    /// Includes min and excludes max; when min > max the result lies in (max, min], so (100, -100)
    /// gives -99 .. 100. Equal bounds give min.
    static int Range(int min, int max);
    /// Uniform in [0, 1], both ends included.
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    /// Uniform on the sphere surface (unit length).
    static Vector3 onUnitSphere();
    /// Uniformly distributed rotation.
    static Quaternion rotation();
    static Quaternion rotationUniform() { return rotation(); }

    /// The raw next 32 bits.
    static std::uint32_t NextUInt();
};

}  // namespace engine
