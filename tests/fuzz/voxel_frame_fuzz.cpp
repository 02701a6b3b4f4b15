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

// Whole signed 16-bit sizes: negative ones, products past the voxel cap and frames big enough to
// leave the reused scratch buffer are all reachable.
int Size(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

// Frames up to this many voxels are stored again and compared; bigger ones are only checked for
// their size, so a run stays quick.
constexpr std::uint64_t kRoundTripVoxels = 1u << 20;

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
    const std::uint64_t count = static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(y) * static_cast<std::uint64_t>(z);
    if (count > game::VoxelFrameFormat::kMaxVoxels) std::abort();  // past the cap must be refused
    if (voxels.size() != count) std::abort();
    if (count > kRoundTripVoxels) return 0;
    // What was read must store again and read back the same.
    std::vector<uint8_t> again;
    if (!game::VoxelFrameFormat::Write(voxels, x, y, z, again, error)) std::abort();
    std::vector<game::Voxel> back;
    if (game::VoxelFrameFormat::Read(again, x, y, z, back, error) != game::VoxelFrameFormat::ReadStatus::Full) std::abort();
    for (size_t n = 0; n < back.size(); ++n)
        if (back[n].ToBytes() != voxels[n].ToBytes()) std::abort();
    return 0;
}
