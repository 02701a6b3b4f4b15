#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/voxel/Voxel.h"

namespace game {

/// The stored form of a frame: one gzip stream of 6-byte voxel records, x outermost, then y, then z
/// innermost (not the in-memory order). The sizes are stored beside it.
class VoxelFrameFormat {
public:
    /// Frames larger than this many voxels (256³) are refused as corrupt sizes.
    static constexpr std::uint64_t kMaxVoxels = 256ull * 256ull * 256ull;

    enum class ReadStatus {
        /// The buffer was filled (whatever follows in the stream, trailer included, is not looked at).
        Full,
        /// The stream ended (or was cut off) early: the records it held, the rest zeroed.
        Partial,
        /// Nothing usable: `out` is untouched.
        Failed,
    };

    /// Payload bytes for the sizes, or 0 with `error` set when a size is zero, negative or absurd.
    static std::size_t PayloadSize(int x, int y, int z, std::string& error);
    /// False (with `error`) when the sizes are refused or the array is shorter than they say.
    static bool Write(const std::vector<Voxel>& voxels, int x, int y, int z, std::vector<std::uint8_t>& out,
                      std::string& error);
    /// Decompresses into a scratch buffer; `out` is replaced only when the status is not Failed.
    static ReadStatus Read(std::span<const std::uint8_t> bytes, int x, int y, int z, std::vector<Voxel>& out,
                           std::string& error);
};

}  // namespace game
