/*
 * Drives a frame through its voxel setters and checks both the stored voxel and the chunks left in
 * chunksToUpdate. Most tests take a volume from the shared fixture and act on its current frame;
 * those that count queued chunks empty the queue by hand first, so that setup writes don't count.
 * Later tests cover world-space lookups, cyclic scrolling, rebuilding and a compressed save and
 * load. The last one works on plain vectors and needs no fixture.
 */
#include <gtest/gtest.h>

#include "game/voxel/VoxelHelper.h"
#include "voxel/VoxelRig.h"

namespace {

using game::Frame;
using game::TessarakPoint;
using game::Voxel;
using game::VoxelState;
using voxel_testing::Solid;

class FrameTest : public voxel_testing::VoxelFixture {};

TEST_F(FrameTest, EditsQueueTheirChunkAndFaceNeighboursAcrossChunkBorders) {
    game::Volume* volume = MakeVolume({.x = 48, .y = 32, .z = 32});
    Frame* frame = volume->GetCurrentFrame();
    struct Case {
        TessarakPoint voxel;
        std::vector<TessarakPoint> queued;
    };
    // Chunks are 16 voxels wide. Voxel (15, 15, 16) lies in chunk (0, 0, 1) on its high x, high y
    // and low z faces, so the chunks at +x, +y and -z are queued too, but not diagonal ones such
    // as (1, 1, 1). Voxels 0 and 47 touch the volume's own border, where there is no neighbour to
    // queue.
    const Case cases[] = {
        {{16, 5, 5}, {{1, 0, 0}, {0, 0, 0}}},
        {{15, 5, 5}, {{0, 0, 0}, {1, 0, 0}}},
        {{0, 5, 5}, {{0, 0, 0}}},
        {{47, 5, 5}, {{2, 0, 0}}},
        {{15, 15, 16}, {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.voxel.X) + "," + std::to_string(c.voxel.Y) + "," + std::to_string(c.voxel.Z));
        frame->chunksToUpdate.clear();
        frame->SetVoxelAtArrayPosition(c.voxel, Solid());
        // The comparison is ordered: the voxel's own chunk comes first, then its neighbours along
        // x, y and z.
        EXPECT_EQ(frame->chunksToUpdate, c.queued);
        // Whatever this reset queues is dropped by the clear at the top of the next pass.
        frame->SetVoxelAtArrayPosition(c.voxel, Voxel());
    }
}

TEST_F(FrameTest, OnlyVisibleChangesQueueChunks) {
    Frame* frame = MakeVolume()->GetCurrentFrame();
    struct Case {
        const char* name;
        Voxel before;
        bool stateOnly;
        Voxel after;
        VoxelState state;
        bool queues;
    };
    const Voxel red = Solid(200, 0, 0);
    Voxel redAlpha = red;
    redAlpha.Color.a = 3;
    Voxel redValue = red;
    redValue.Value = 5;
    const Voxel hidden(VoxelState::Hidden, 128, engine::Color32(1, 2, 3, 4));
    // A whole hidden record over an inactive cell queues nothing, because neither is drawn.
    // Setting only the state to Hidden does queue, so the state setter goes by a change of state
    // and not of visibility.
    const Case cases[] = {
        {"alpha only", red, false, redAlpha, {}, false},
        {"value", red, false, redValue, {}, true},
        {"colour", red, false, Solid(10, 0, 0), {}, true},
        {"inactive to active", Voxel(), false, red, {}, true},
        {"hidden record over inactive", Voxel(), false, hidden, {}, false},
        {"recolour an empty cell", Voxel(), false, Voxel(VoxelState::Inactive, 1, engine::Color32(9, 9, 9, 9)), {}, false},
        {"state hidden over inactive", Voxel(), true, {}, VoxelState::Hidden, true},
        {"state unchanged", red, true, {}, VoxelState::Active, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame->SetVoxelAtArrayPosition(3, 3, 3, c.before);
        frame->chunksToUpdate.clear();
        if (c.stateOnly) frame->SetVoxelStateAtArrayPosition(3, 3, 3, c.state);
        else frame->SetVoxelAtArrayPosition(3, 3, 3, c.after);
        // Voxel (3, 3, 3) is away from the faces of its chunk, so a change that counts queues that
        // one chunk and no neighbour.
        EXPECT_EQ(frame->chunksToUpdate.size(), c.queues ? 1u : 0u);
        const Voxel stored = *frame->GetVoxelAtArrayPosition(3, 3, 3);
        if (!c.stateOnly) {
            EXPECT_EQ(stored.ToBytes(), c.after.ToBytes()) << "the record is stored either way";
        }
    }
    frame->chunksToUpdate.clear();
    // Adding a chunk twice must leave one entry. The tests empty the list directly, so a plain
    // clear has to be enough for a chunk to be queued again.
    frame->AddChunkToUpdateList(1, 1, 1);
    frame->AddChunkToUpdateList(1, 1, 1);
    EXPECT_EQ(frame->chunksToUpdate.size(), 1u);
    EXPECT_TRUE(frame->ChunkAt(1, 1, 1)->IsUpdated);
}

TEST_F(FrameTest, OutOfRangePositionsReadNothingAndWriteNothing) {
    Frame* frame = MakeVolume({.x = 4, .y = 4, .z = 4})->GetCurrentFrame();
    // Each axis needs its own range check. In an x-first flat array of 4 x 4 x 4, (0, 4, 0) would
    // give index 16, which is the valid cell (0, 0, 1).
    for (TessarakPoint p : {TessarakPoint(-1, 0, 0), TessarakPoint(0, 4, 0), TessarakPoint(0, 0, 99)}) {
        EXPECT_FALSE(frame->GetVoxelAtArrayPosition(p.X, p.Y, p.Z).has_value());
        frame->SetVoxelAtArrayPosition(p, Solid());
        frame->SetVoxelStateAtArrayPosition(p, VoxelState::Active);
    }
    EXPECT_TRUE(frame->chunksToUpdate.empty());
}

TEST_F(FrameTest, WorldLookupsFollowTheFramesPlacement) {
    game::Volume* volume = MakeVolume({.x = 8, .y = 8, .z = 8});
    volume->transform()->SetPosition({10, 0, 0});
    Step();
    Frame* frame = volume->GetCurrentFrame();
    frame->SetVoxelAtArrayPosition(2, 3, 4, Solid());
    // Voxels are 0.1 wide and the volume starts at x = 10, so 10.25 gives 2.5 and truncates to
    // index 2. The sample points sit mid-cell to stay clear of float rounding at the borders.
    EXPECT_TRUE(frame->GetVoxelAtWorldPosition({10.25f, 0.35f, 0.45f})->Active());
    EXPECT_FALSE(frame->GetVoxelAtWorldPosition({10.35f, 0.35f, 0.45f})->Active());
    EXPECT_FALSE(frame->GetVoxelAtWorldPosition({12.0f, 0.0f, 0.0f}).has_value());
    // Truncation toward zero: a point just below the low face still maps to index 0.
    EXPECT_TRUE(frame->GetVoxelAtWorldPosition({9.95f, 0.05f, 0.05f}).has_value());
    EXPECT_EQ(frame->GetVoxelArrayPosition({10.25f, 0.35f, 0.45f}), TessarakPoint(2, 3, 4));
    // The computed position comes back even when it is out of range: (8.95 - 10) / 0.1 is -10.5,
    // which truncates to -10, where rounding down would give -11.
    EXPECT_EQ(frame->SetVoxelAtWorldPosition({8.95f, 0.05f, 0.05f}, Solid()), engine::Vector3(-10, 0, 0));
    // The result is the middle of the cell: 10 + (2 + 0.5) * 0.1 = 10.25.
    engine::Vector3 centre = frame->GetVoxelWorldPosition(2, 3, 4);
    EXPECT_NEAR(centre.x, 10.25f, 1e-5);
    EXPECT_NEAR(centre.z, 0.45f, 1e-5);
}

TEST_F(FrameTest, ScrollShiftsCyclicallyAndBackAgain) {
    game::Volume* volume = MakeVolume({.x = 4, .y = 2, .z = 2});
    Frame* frame = volume->GetCurrentFrame();
    for (int x = 0; x < 4; ++x) frame->SetVoxelAtArrayPosition(x, 0, 0, Solid(static_cast<std::uint8_t>(x + 1), 0, 0));
    frame->ScrollX(1);
    const int afterOne[4] = {4, 1, 2, 3};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(frame->GetVoxelAtArrayPosition(x, 0, 0)->Color.r, afterOne[x]);
    frame->ScrollX(-1);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(frame->GetVoxelAtArrayPosition(x, 0, 0)->Color.r, x + 1);
    // Covers no shift, whole laps in both directions, and 13, which is three laps of 4 plus one.
    // The remainder of a negative amount is negative in C++, so it has to be brought back into 0
    // to 3 before use as an index.
    for (int amount : {0, 4, -4, 8, 13}) {
        SCOPED_TRACE(amount);
        frame->ScrollX(amount);
        frame->ScrollX(-amount);
        for (int x = 0; x < 4; ++x) EXPECT_EQ(frame->GetVoxelAtArrayPosition(x, 0, 0)->Color.r, x + 1);
    }
}

TEST_F(FrameTest, RebuildRestoresHiddenVoxelsAndQueuesEveryChunk) {
    Frame* frame = MakeVolume()->GetCurrentFrame();
    frame->SetVoxelAtArrayPosition(1, 1, 1, Solid());
    frame->SetVoxelStateAtArrayPosition(1, 1, 1, VoxelState::Hidden);
    frame->chunksToUpdate.clear();
    frame->Rebuild();
    EXPECT_TRUE(frame->GetVoxelAtArrayPosition(1, 1, 1)->Active());
    // The default volume has 32 voxels per axis, so 2 x 2 x 2 chunks.
    EXPECT_EQ(frame->chunksToUpdate.size(), 8u);
}

TEST_F(FrameTest, StoredBytesAreReadWhenTheFrameWakesAndBadBytesKeepTheVoxels) {
    game::Volume* volume = MakeVolume({.x = 4, .y = 4, .z = 4});
    Frame* frame = volume->GetCurrentFrame();
    frame->SetVoxelAtArrayPosition(1, 2, 3, Solid(7, 8, 9));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(frame->ToCompressedByteArray(bytes));
    // Wiping the voxel first proves that the load below brings it back.
    frame->SetVoxelAtArrayPosition(1, 2, 3, Voxel());
    EXPECT_TRUE(frame->FromCompressedByteArray(bytes));
    EXPECT_EQ(frame->GetVoxelAtArrayPosition(1, 2, 3)->Color.g, 8);
    EXPECT_FALSE(frame->FromCompressedByteArray({1, 2, 3}));
    EXPECT_EQ(frame->GetVoxelAtArrayPosition(1, 2, 3)->Color.g, 8);
    EXPECT_TRUE(log->Contains("decompression failed"));
}

TEST(HelperTest, BoxesRotationsAndCopies) {
    game::TessarakBox box(5, 0, 9, 2, 7, 1);
    EXPECT_EQ(box.BottomLeftFront, TessarakPoint(2, 0, 1));
    EXPECT_EQ(box.TopRightBack, TessarakPoint(5, 7, 9));

    struct Case {
        const char* name;
        void (*rotate)(std::vector<Voxel>&, const TessarakPoint&);
        TessarakPoint size, from, to;
    };
    // The size passed in is the one before the turn, 2 x 3 x 4. About x, the new y is 3 - z and
    // the new z is y, so (1, 2, 0) lands on (1, 3, 2) in a 2 x 4 x 3 array. About y, the new x is
    // z and the new z is 1 - x. About z, the new x is y and the new y is 1 - x.
    const Case cases[] = {
        {"x", game::Helper::RotateVoxelArrayX, {2, 4, 3}, {1, 2, 0}, {1, 3, 2}},
        {"y", game::Helper::RotateVoxelArrayY, {4, 3, 2}, {1, 2, 0}, {0, 2, 0}},
        {"z", game::Helper::RotateVoxelArrayZ, {3, 2, 4}, {1, 2, 0}, {2, 0, 0}},
    };
    const TessarakPoint src(2, 3, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Voxel> v(24);
        v[c.from.X + 2 * (c.from.Y + 3 * c.from.Z)] = Solid();
        c.rotate(v, src);
        ASSERT_EQ(v.size(), 24u);
        EXPECT_TRUE(v[c.to.X + c.size.X * (c.to.Y + c.size.Y * c.to.Z)].Active());
    }

    std::vector<Voxel> a(8), b(27);
    a[7] = Solid();
    a[0] = Voxel(VoxelState::Hidden, 1, {});
    // Cells are matched by coordinate, not by flat index: a[7] is (1, 1, 1) in the 2-wide box and
    // must land on index 13 of the 3-wide one. Index 7 there would be (1, 2, 0).
    game::Helper::CopyVoxelsInBox(a, b, {2, 2, 2}, {3, 3, 3}, true);
    EXPECT_TRUE(b[1 + 3 * (1 + 3 * 1)].Active());
    EXPECT_EQ(b[0].State, VoxelState::Inactive) << "active only";
    std::vector<Voxel> tooShort(3);
    game::Helper::CopyVoxelsInBox(tooShort, b, {2, 2, 2}, {3, 3, 3}, false);  // must not read past the end
}

}  // namespace
