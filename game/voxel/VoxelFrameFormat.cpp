/*
 * Packs a frame's voxels into a gzip stream of six-byte records and unpacks them again. Both
 * directions get the payload length from PayloadSize and reorder the data, because the array runs
 * x fastest while the stream runs z fastest. The stream does not hold the frame's sizes, so Read
 * must be given those used by Write; the same total in another shape would scramble the voxels.
 * Failures put a message in error and leave out unchanged.
 */
#include "game/voxel/VoxelFrameFormat.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <type_traits>
#include <cstring>
#include <memory>

namespace game {

// Records are copied straight into voxels: the record is the voxel's own layout.
static_assert(sizeof(Voxel) == Voxel::BYTE_SIZE && std::is_trivially_copyable_v<Voxel>);
// State, Value, then colour is also the order ToBytes gives Write; moving a field would make
// Read's memcpy disagree with it.
static_assert(offsetof(Voxel, Value) == 1 && offsetof(Voxel, Color) == 2);

namespace {

constexpr int kGzipWindow = 15 + 16;  // deflate window with a gzip wrapper
// 4 MiB holds 699,050 records, so a frame 88 voxels on each edge (681,472) uses the per-thread
// buffer and one of 89 (704,969) does not.
constexpr std::size_t kReusedBytes = 4u << 20;

}  // namespace

// Zero doubles as the failure result, since the smallest valid frame, one voxel, takes 6 bytes.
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
    // Surplus records are accepted and ignored; only a short array is refused, as the loop below
    // would read past its end.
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
                // In a 2 x 3 x 4 frame, voxel (1, 0, 2) is array element 1 + 0 + 6 * 2 = 13 but
                // stream record 1 * 12 + 0 + 2 = 14.
                const Voxel& v = voxels[i + static_cast<std::size_t>(x) * j + strideZ * k];
                auto bytes = v.ToBytes();
                for (int b = 0; b < Voxel::BYTE_SIZE; ++b) p[b] = bytes[b];
            }

    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        error = "cannot start the compressor";
        return false;
    }
    // deflateBound gives the worst-case length for this stream's settings, so a single Z_FINISH
    // call can complete it.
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
    // Filled by the stream (whatever it leaves is zeroed below). Frames of common sizes reuse one
    // buffer per thread; big ones get their own.
    thread_local std::vector<std::uint8_t> reused;
    std::vector<std::uint8_t> own;
    std::vector<std::uint8_t>& buffer = size <= kReusedBytes ? reused : own;
    // The buffer only grows and may hold bytes of an earlier, larger frame, so the code below
    // counts by size, not by buffer.size().
    if (buffer.size() < size) buffer.resize(size);
    std::uint8_t* scratch = buffer.data();
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindow) != Z_OK) {
        error = "cannot start the decompressor";
        return ReadStatus::Failed;
    }
    zs.next_out = scratch;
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
        // Finishing in one call once all input is in lets zlib skip keeping its window.
        rc = inflate(&zs, offered == bytes.size() ? Z_FINISH : Z_NO_FLUSH);
        if (rc != Z_OK) break;
    }
    std::size_t produced = size - zs.avail_out;
    const char* message = zs.msg;
    inflateEnd(&zs);

    ReadStatus status;
    // A filled payload counts as full whatever rc is: a stream holding more than size bytes stops
    // with Z_BUF_ERROR, and the excess is dropped.
    if (produced == size) {
        status = ReadStatus::Full;
    } else if (rc == Z_STREAM_END || (rc == Z_BUF_ERROR && produced > 0)) {
        status = ReadStatus::Partial;  // a clean end, or the bytes ran out mid-stream
    } else {
        // Corrupt data ends here even if some bytes were decoded before the error.
        error = std::string("decompression failed: ") + (message ? message : "no data") + " (" + std::to_string(rc) + ")";
        return ReadStatus::Failed;
    }

    // Zeroed records become Inactive voxels with value 0 and a transparent colour, instead of
    // leftovers in the reused buffer.
    if (produced < size) std::memset(scratch + produced, 0, size - produced);
    // Decided: the voxels are replaced now. The transpose runs in tiles of eight z values, so the
    // rows it writes (a frame's planes apart) stay in cache while the x loop passes over them.
    out.resize(size / Voxel::BYTE_SIZE);
    constexpr int kTile = 8;
    const std::size_t runBytes = static_cast<std::size_t>(z) * Voxel::BYTE_SIZE;
    const std::size_t xBytes = static_cast<std::size_t>(y) * runBytes;
    const std::size_t plane = static_cast<std::size_t>(x) * y;
    for (int j = 0; j < y; ++j)
        for (int k0 = 0; k0 < z; k0 += kTile) {
            const int k1 = std::min(z, k0 + kTile);
            Voxel* column = out.data() + static_cast<std::size_t>(x) * j + plane * k0;
            // For 2 x 3 x 16 with j = 1 and k0 = 8, the source starts at byte 96 + 48 = 144,
            // record 24, and column at voxel 2 + 48 = 50. Stepping i to 1 adds 288 bytes, giving
            // record 72 for voxel 51.
            const std::uint8_t* source = scratch + j * runBytes + static_cast<std::size_t>(k0) * Voxel::BYTE_SIZE;
            for (int i = 0; i < x; ++i, source += xBytes) {
                const std::uint8_t* p = source;
                Voxel* v = column + i;
                for (int k = k0; k < k1; ++k, p += Voxel::BYTE_SIZE, v += plane)
                    std::memcpy(static_cast<void*>(v), p, Voxel::BYTE_SIZE);
            }
        }
    return status;
}

}  // namespace game
