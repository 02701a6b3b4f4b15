#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/voxel/Voxel.h"

namespace game {

class Volume;

/// A removed voxel with where it was.
struct BatchVoxel {
    game::Voxel Voxel;
    TessarakPoint ArrayPosition;
    engine::Vector3 WorldPosition;
};

/// Voxels taken out of a volume, handed to the particle system.
class Batch {
public:
    static constexpr int kDefaultCapacity = 10000;

    Batch() = default;
    explicit Batch(Volume* volume, int capacity = kDefaultCapacity);

    engine::Ref<Volume> VoxelObject;
    std::vector<BatchVoxel> Voxels;

    void Add(const Voxel& voxel, int x, int y, int z, const engine::Vector3& worldPos) {
        Voxels.push_back({voxel, TessarakPoint(x, y, z), worldPos});
    }
    void Add(const Voxel& voxel, const TessarakPoint& p, const engine::Vector3& worldPos) {
        Voxels.push_back({voxel, p, worldPos});
    }
    void Clear() { Voxels.clear(); }
    void Dispose() {
        Voxels = {};
        VoxelObject = nullptr;
    }
};

}  // namespace game
