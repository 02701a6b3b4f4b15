#pragma once
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "game/voxel/Voxel.h"

namespace testing_support {

/// Test and benchmark models: a ball, rolling hills, coin-flip noise, a 3D checker board (the
/// worst case for merging faces) and a thick slab.
enum class VoxelShape { Sphere, Hills, Noise, Checker, Slab };

/// A cube of side n, painted in two colour bands of four layers (so faces that look alike may
/// still differ in colour, as on a painted model).
inline std::vector<game::Voxel> MakeVoxelShape(VoxelShape shape, int n) {
    std::vector<game::Voxel> v(static_cast<size_t>(n) * n * n);
    std::mt19937 rng(7);
    const float c = (n - 1) / 2.0f, r = n * 0.45f;
    for (int z = 0; z < n; ++z)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                bool on = false;
                switch (shape) {
                    case VoxelShape::Sphere: on = (x - c) * (x - c) + (y - c) * (y - c) + (z - c) * (z - c) <= r * r; break;
                    case VoxelShape::Hills: on = y < n * (0.35f + 0.2f * std::sin(x * 0.4f) * std::cos(z * 0.3f)); break;
                    case VoxelShape::Noise: on = rng() % 2 == 0; break;
                    case VoxelShape::Checker: on = (x + y + z) % 2 == 0; break;
                    case VoxelShape::Slab: on = y >= 2 && y < n - 3; break;
                }
                const auto tone = static_cast<std::uint8_t>(((y / 4) % 2) ? 180 : 120);
                if (on)
                    v[x + n * (y + n * z)] = game::Voxel(game::VoxelState::Active, 128, engine::Color32(tone, 90, 60, 255));
            }
    return v;
}

}  // namespace testing_support
