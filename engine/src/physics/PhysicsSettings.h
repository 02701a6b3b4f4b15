#pragma once
#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

/// Per-engine physics settings (the Physics statics read and write these).
struct PhysicsSettings {
    Vector3 gravity = {0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    bool queriesHitBackfaces = false;
    bool autoSyncTransforms = true;
    float bounceThreshold = 2.0f;
    /// Bit b of row a: layer a collides with layer b (kept symmetric).
    std::array<uint32_t, 32> collides{};
    /// Bumped when the matrix changes, so worlds refresh their pairs.
    unsigned matrixVersion = 0;

    bool Collides(int a, int b) const { return (collides[static_cast<size_t>(a & 31)] >> (b & 31)) & 1u; }
    uint32_t CollideMask(uint32_t layerBits) const {
        uint32_t m = 0;
        for (int l = 0; l < 32; ++l)
            if (layerBits & (1u << l)) m |= collides[static_cast<size_t>(l)];
        return m;
    }
};

/// The collision matrix from the layer settings asset.
std::array<uint32_t, 32> DefaultCollisionMatrix();

}  // namespace engine
