/*
 * Pins the gzip frame format by writing voxel grids with VoxelFrameFormat::Write and reading them
 * back whole, damaged or with other sizes. Pattern supplies the grids, and Inflate unpacks a
 * stream with zlib alone, so the byte layout is checked without relying on Read. Two orders meet
 * here: in memory x runs fastest, at index x + X * (y + Y * z), while in the payload z runs
 * fastest and x slowest. A stream that stops early therefore loses the high end of x.
 */
#include "game/voxel/VoxelFrameFormat.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

namespace {

using game::Voxel;
using game::VoxelFrameFormat;
using game::VoxelState;
using Status = VoxelFrameFormat::ReadStatus;

// Makes misplaced records visible: red and green hold the low and high byte of the index, so
// records stay distinct up to 65536 voxels. Index 300 gives Hidden, 2100 mod 256 = 52 and the
// colour (44, 1, 9, 200).
std::vector<Voxel> Pattern(int x, int y, int z) {
    std::vector<Voxel> v(static_cast<size_t>(x) * y * z);
    for (size_t n = 0; n < v.size(); ++n)
        v[n] = Voxel(n % 3 ? VoxelState::Active : VoxelState::Hidden, static_cast<std::uint8_t>(n * 7),
                     engine::Color32(static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), 9, 200));
    return v;
}

// Unpacks in a single call, so a payload larger than capacity comes back cut off at that size.
std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& gz, size_t capacity) {
    std::vector<std::uint8_t> out(capacity);
    z_stream zs{};
    // Window bits of 15 plus 16 make zlib expect a gzip header and trailer instead of its own
    // wrapper.
    inflateInit2(&zs, 15 + 16);
    zs.next_in = const_cast<Bytef*>(gz.data());
    zs.avail_in = static_cast<uInt>(gz.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    inflate(&zs, Z_FINISH);
    out.resize(capacity - zs.avail_out);
    inflateEnd(&zs);
    return out;
}

bool SameVoxels(const std::vector<Voxel>& a, const std::vector<Voxel>& b) {
    if (a.size() != b.size()) return false;
    for (size_t n = 0; n < a.size(); ++n)
        if (a[n].ToBytes() != b[n].ToBytes()) return false;
    return true;
}

// A record starts at 6 * (z + 32 * (y + 32 * x)), so (1, 0, 0) lies at 6 * 1024 = 6144 and (0, 0,
// 1) at 6. The whole grid takes 32768 * 6 = 196608 bytes.
TEST(VoxelFrameFormatTest, PayloadIsSixByteRecordsWithXOutermostAndZInnermost) {
    std::vector<Voxel> voxels(32 * 32 * 32);
    voxels[1] = Voxel(VoxelState::Active, 11, engine::Color32(1, 2, 3, 4));            // (1, 0, 0)
    voxels[32 * 32] = Voxel(VoxelState::Hidden, 22, engine::Color32(5, 6, 7, 8));      // (0, 0, 1)
    std::vector<std::uint8_t> gz;
    std::string error;
    ASSERT_TRUE(VoxelFrameFormat::Write(voxels, 32, 32, 32, gz, error)) << error;
    ASSERT_GE(gz.size(), 2u);
    EXPECT_EQ(gz[0], 0x1f);
    EXPECT_EQ(gz[1], 0x8b);
    // The capacity exceeds the expected size, so a payload that is too long fails the size check
    // instead of being trimmed to fit.
    auto payload = Inflate(gz, 300000);
    ASSERT_EQ(payload.size(), 196608u);
    EXPECT_EQ(std::vector<std::uint8_t>(payload.begin() + 6144, payload.begin() + 6150),
              (std::vector<std::uint8_t>{1, 11, 1, 2, 3, 4}));
    EXPECT_EQ(std::vector<std::uint8_t>(payload.begin() + 6, payload.begin() + 12),
              (std::vector<std::uint8_t>{2, 22, 5, 6, 7, 8}));
}

// Three different sizes make any mix-up of the axes move records, which a cube could hide.
TEST(VoxelFrameFormatTest, ARoundTripKeepsEveryRecordOfAnUnevenGrid) {
    auto voxels = Pattern(5, 3, 7);
    std::vector<std::uint8_t> gz;
    std::string error;
    ASSERT_TRUE(VoxelFrameFormat::Write(voxels, 5, 3, 7, gz, error));
    std::vector<Voxel> back;
    EXPECT_EQ(VoxelFrameFormat::Read(gz, 5, 3, 7, back, error), Status::Full);
    EXPECT_TRUE(SameVoxels(back, voxels));
}

TEST(VoxelFrameFormatTest, DamagedStreamsAreReadAsFullPartialOrRefused) {
    const int X = 8, Y = 8, Z = 8;
    auto voxels = Pattern(X, Y, Z);
    std::vector<std::uint8_t> gz;
    std::string error;
    ASSERT_TRUE(VoxelFrameFormat::Write(voxels, X, Y, Z, gz, error));
    // A stream of half the payload: the first half of the x range.
    std::vector<Voxel> firstHalfOnly(voxels.size());
    for (int x = 0; x < X / 2; ++x)
        for (int y = 0; y < Y; ++y)
            for (int z = 0; z < Z; ++z) {
                size_t n = x + X * (y + Y * z);
                firstHalfOnly[n] = voxels[n];
            }
    std::vector<std::uint8_t> halfGz;
    {
        // The first half of x as a grid of its own: its payload is the first half of the full
        // one, so the stream ends cleanly half way.
        std::vector<Voxel> asGrid(static_cast<size_t>(X / 2) * Y * Z);
        for (int x = 0; x < X / 2; ++x)
            for (int y = 0; y < Y; ++y)
                for (int z = 0; z < Z; ++z) asGrid[x + (X / 2) * (y + Y * z)] = voxels[x + X * (y + Y * z)];
        ASSERT_TRUE(VoxelFrameFormat::Write(asGrid, X / 2, Y, Z, halfGz, error));
    }
    auto cut = std::vector<std::uint8_t>(gz.begin(), gz.begin() + gz.size() / 2);
    // The gzip trailer is 8 bytes, a CRC and a length; without it the deflate data is still
    // complete, hence Full.
    auto noTrailer = std::vector<std::uint8_t>(gz.begin(), gz.end() - 8);
    auto badCrc = gz;
    badCrc[badCrc.size() - 8] ^= 0xff;
    auto badMiddle = gz;
    // A gzip header without optional fields takes 10 bytes, so this hits the start of the deflate
    // data. There 0xff selects the reserved block type, and decoding stops before any output.
    for (size_t n = 10; n < 40 && n < badMiddle.size(); ++n) badMiddle[n] = 0xff;
    const std::vector<std::uint8_t> garbage = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<std::uint8_t> headerOnly(gz.begin(), gz.begin() + 5);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        Status status;
        // When set, Read must leave the output vector as it was and give an error text.
        bool keepsOld;
    };
    const Case cases[] = {
        {"intact", gz, Status::Full, false},
        {"trailer missing", noTrailer, Status::Full, false},
        {"checksum wrong", badCrc, Status::Full, false},
        {"half-length stream", halfGz, Status::Partial, false},
        {"cut in half", cut, Status::Partial, false},
        {"corrupt deflate data", badMiddle, Status::Failed, true},
        {"not gzip", garbage, Status::Failed, true},
        {"header only", headerOnly, Status::Failed, true},
        {"empty", {}, Status::Failed, true},
    };
    // Pattern writes blue as 9, so this filler equals none of its voxels and leftovers can't pass
    // for data that was read.
    const std::vector<Voxel> old(voxels.size(), Voxel(VoxelState::Active, 1, engine::Color32(1, 1, 1, 1)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Voxel> out = old;
        error.clear();
        Status s = VoxelFrameFormat::Read(c.bytes, X, Y, Z, out, error);
        EXPECT_EQ(s, c.status);
        if (c.keepsOld) {
            EXPECT_TRUE(SameVoxels(out, old));
            EXPECT_FALSE(error.empty());
        } else if (s == Status::Full) {
            EXPECT_TRUE(SameVoxels(out, voxels));
        }
    }
    {
        SCOPED_TRACE("half-length stream keeps the first half of x");
        std::vector<Voxel> out = old;
        ASSERT_EQ(VoxelFrameFormat::Read(halfGz, X, Y, Z, out, error), Status::Partial);
        // The output held filler before the call, so this also proves that the missing half of x
        // was reset to default voxels.
        EXPECT_TRUE(SameVoxels(out, firstHalfOnly));
    }
    {
        SCOPED_TRACE("a cut stream keeps what it held, the rest zero");
        std::vector<Voxel> out = old;
        ASSERT_EQ(VoxelFrameFormat::Read(cut, X, Y, Z, out, error), Status::Partial);
        // The corner voxels (7, 7, 7) and (0, 0, 0) are the last and first record in both orders,
        // so a cut loses one and keeps the other.
        EXPECT_EQ(out.back().ToBytes(), Voxel().ToBytes());
        EXPECT_EQ(out.front().ToBytes(), voxels.front().ToBytes());
    }
}

TEST(VoxelFrameFormatTest, ZeroNegativeAndAbsurdSizesAreRefusedBeforeAnyAllocation) {
    std::vector<std::uint8_t> gz;
    std::string error;
    ASSERT_TRUE(VoxelFrameFormat::Write(Pattern(2, 2, 2), 2, 2, 2, gz, error));
    struct Case {
        int x, y, z;
    };
    // 1024 x 1024 x 342 voxels of 6 bytes make 2151677952 bytes, just past the largest 32-bit
    // signed int, while 341 layers would fit. In the last case two negatives multiply to a
    // plausible 8, so checking the product alone isn't enough.
    const Case cases[] = {{0, 2, 2}, {2, -1, 2}, {2, 2, 0}, {1024, 1024, 342}, {65536, 65536, 65536}, {-2, -2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " x " + std::to_string(c.y) + " x " + std::to_string(c.z));
        std::vector<Voxel> out(3);
        error.clear();
        EXPECT_EQ(VoxelFrameFormat::Read(gz, c.x, c.y, c.z, out, error), Status::Failed);
        EXPECT_EQ(out.size(), 3u);
        EXPECT_FALSE(error.empty());
        std::vector<std::uint8_t> written;
        EXPECT_FALSE(VoxelFrameFormat::Write(std::vector<Voxel>(8), c.x, c.y, c.z, written, error));
    }
}

TEST(VoxelFrameFormatTest, BytesPastTheBufferAreIgnored) {
    auto voxels = Pattern(4, 4, 4);
    std::vector<std::uint8_t> bigger;
    std::string error;
    ASSERT_TRUE(VoxelFrameFormat::Write(Pattern(4, 4, 8), 4, 4, 8, bigger, error));
    std::vector<Voxel> out;
    EXPECT_EQ(VoxelFrameFormat::Read(bigger, 4, 4, 4, out, error), Status::Full);
    // Just the size is compared: with z innermost, the fifth record was written as (0, 0, 4) but
    // is read as (0, 1, 0), so the contents don't line up.
    EXPECT_EQ(out.size(), 64u);
}

}  // namespace
