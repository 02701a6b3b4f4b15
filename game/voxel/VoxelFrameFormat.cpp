#include "game/voxel/VoxelFrameFormat.h"

#include <zlib.h>

#include <climits>
#include <cstring>
#include <memory>

namespace game {

namespace {

constexpr int kGzipWindow = 15 + 16;  // deflate window with a gzip wrapper

}  // namespace

std::size_t VoxelFrameFormat::PayloadSize(int x, int y, int z, std::string& error) {
    if (x <= 0 || y <= 0 || z <= 0) {
        error = "voxel frame size " + std::to_string(x) + " x " + std::to_string(y) + " x " + std::to_string(z) +
                " is not positive";
        return 0;
    }
    std::uint64_t voxels = static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(y) * static_cast<std::uint64_t>(z);
    if (voxels > kMaxVoxels) {
        error = "voxel frame size " + std::to_string(x) + " x " + std::to_string(y) + " x " + std::to_string(z) +
                " exceeds " + std::to_string(kMaxVoxels) + " voxels";
        return 0;
    }
    return static_cast<std::size_t>(voxels) * Voxel::BYTE_SIZE;
}

bool VoxelFrameFormat::Write(const std::vector<Voxel>& voxels, int x, int y, int z, std::vector<std::uint8_t>& out,
                             std::string& error) {
    std::size_t size = PayloadSize(x, y, z, error);
    if (size == 0) return false;
    if (voxels.size() * Voxel::BYTE_SIZE < size) {
        error = "voxel array holds " + std::to_string(voxels.size()) + " records, the sizes need " +
                std::to_string(size / Voxel::BYTE_SIZE);
        return false;
    }
    std::vector<std::uint8_t> payload(size);
    std::uint8_t* p = payload.data();
    const std::size_t strideZ = static_cast<std::size_t>(x) * y;
    for (int i = 0; i < x; ++i)
        for (int j = 0; j < y; ++j)
            for (int k = 0; k < z; ++k, p += Voxel::BYTE_SIZE) {
                const Voxel& v = voxels[i + static_cast<std::size_t>(x) * j + strideZ * k];
                auto bytes = v.ToBytes();
                for (int b = 0; b < Voxel::BYTE_SIZE; ++b) p[b] = bytes[b];
            }

    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        error = "cannot start the compressor";
        return false;
    }
    std::vector<std::uint8_t> compressed(deflateBound(&zs, static_cast<uLong>(size)));
    zs.next_in = payload.data();
    zs.avail_in = static_cast<uInt>(size);
    zs.next_out = compressed.data();
    zs.avail_out = static_cast<uInt>(compressed.size());
    int rc = deflate(&zs, Z_FINISH);
    std::size_t produced = compressed.size() - zs.avail_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        error = "compression failed (" + std::to_string(rc) + ")";
        return false;
    }
    compressed.resize(produced);
    out.swap(compressed);
    return true;
}

VoxelFrameFormat::ReadStatus VoxelFrameFormat::Read(std::span<const std::uint8_t> bytes, int x, int y, int z,
                                                    std::vector<Voxel>& out, std::string& error) {
    std::size_t size = PayloadSize(x, y, z, error);
    if (size == 0) return ReadStatus::Failed;
    if (bytes.empty()) {
        error = "no stored voxel bytes";
        return ReadStatus::Failed;
    }
    // Filled by the stream; whatever it leaves is zeroed below, so no need to clear it first.
    std::unique_ptr<std::uint8_t[]> scratch(new std::uint8_t[size]);
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindow) != Z_OK) {
        error = "cannot start the decompressor";
        return ReadStatus::Failed;
    }
    zs.next_out = scratch.get();
    zs.avail_out = static_cast<uInt>(size);
    std::size_t offered = 0;
    int rc = Z_OK;
    // The input is offered in pieces zlib's 32-bit counters can hold.
    while (zs.avail_out > 0) {
        if (zs.avail_in == 0 && offered < bytes.size()) {
            std::size_t piece = std::min<std::size_t>(bytes.size() - offered, UINT_MAX);
            zs.next_in = const_cast<Bytef*>(bytes.data() + offered);
            zs.avail_in = static_cast<uInt>(piece);
            offered += piece;
        }
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK) break;
    }
    std::size_t produced = size - zs.avail_out;
    inflateEnd(&zs);

    ReadStatus status;
    if (produced == size) {
        status = ReadStatus::Full;
    } else if (rc == Z_STREAM_END || (rc == Z_BUF_ERROR && produced > 0)) {
        status = ReadStatus::Partial;  // a clean end, or the bytes ran out mid-stream
    } else {
        error = std::string("decompression failed: ") + (zs.msg ? zs.msg : "no data") + " (" + std::to_string(rc) + ")";
        return ReadStatus::Failed;
    }

    if (produced < size) std::memset(scratch.get() + produced, 0, size - produced);
    std::vector<Voxel> voxels(size / Voxel::BYTE_SIZE);
    const std::uint8_t* p = scratch.get();
    const std::size_t strideZ = static_cast<std::size_t>(x) * y;
    for (int i = 0; i < x; ++i)
        for (int j = 0; j < y; ++j) {
            Voxel* column = voxels.data() + i + static_cast<std::size_t>(x) * j;
            for (int k = 0; k < z; ++k, p += Voxel::BYTE_SIZE)
                column[strideZ * k] = Voxel(static_cast<VoxelState>(p[0]), p[1], engine::Color32(p[2], p[3], p[4], p[5]));
        }
    out.swap(voxels);
    return status;
}

}  // namespace game
