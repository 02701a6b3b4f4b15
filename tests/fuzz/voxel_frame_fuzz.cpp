// Feeds arbitrary bytes to the voxel frame reader: three little-endian 16-bit sizes, then the stored
// stream. Whatever it gets, it must refuse (leaving the voxels alone) or fill exactly the grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "game/voxel/VoxelFrameFormat.h"

namespace {

int Size(const uint8_t* p) {
    // Up to 64 per axis keeps a run fast; signed values reach the refusal of negative sizes.
    int v = static_cast<int16_t>(p[0] | (p[1] << 8));
    return v > 64 ? v % 64 : v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    const int x = Size(data), y = Size(data + 2), z = Size(data + 4);
    std::span<const uint8_t> stream(data + 6, size - 6);
    const std::vector<game::Voxel> old(5, game::Voxel(game::VoxelState::Active, 9, engine::Color32(1, 2, 3, 4)));
    std::vector<game::Voxel> voxels = old;
    std::string error;
    auto status = game::VoxelFrameFormat::Read(stream, x, y, z, voxels, error);
    if (status == game::VoxelFrameFormat::ReadStatus::Failed) {
        if (voxels.size() != old.size() || error.empty()) std::abort();
        for (size_t n = 0; n < old.size(); ++n)
            if (voxels[n].ToBytes() != old[n].ToBytes()) std::abort();
        return 0;
    }
    if (voxels.size() != static_cast<size_t>(x) * y * z) std::abort();
    // What was read must store again and read back the same.
    std::vector<uint8_t> again;
    if (!game::VoxelFrameFormat::Write(voxels, x, y, z, again, error)) std::abort();
    std::vector<game::Voxel> back;
    if (game::VoxelFrameFormat::Read(again, x, y, z, back, error) != game::VoxelFrameFormat::ReadStatus::Full) std::abort();
    for (size_t n = 0; n < back.size(); ++n)
        if (back[n].ToBytes() != voxels[n].ToBytes()) std::abort();
    return 0;
}
