/*
 * Checks how a volume manages its list of frames and passes voxel work on to the current one. The
 * frame tests watch three things that have to stay in step: CurrentFrame, the single active frame
 * object, and the object names, which follow list position. The remaining tests cover the collider
 * size, rotation, where volume and frame sizes must change together, and filling from the palette.
 */
#include <gtest/gtest.h>

#include "voxel/VoxelRig.h"

namespace {

using game::Volume;
using voxel_testing::Solid;

class VolumeTest : public voxel_testing::VoxelFixture {
protected:
    Volume* FiveFrames() {
        Volume* volume = MakeVolume({.x = 4, .y = 4, .z = 4});
        // A new volume already has one frame, so four more make five. Passing NumFrames() as the
        // index appends.
        for (int n = 1; n < 5; ++n) volume->AddFrame(volume->NumFrames());
        return volume;
    }
    static std::vector<std::string> Names(Volume* v) {
        std::vector<std::string> names;
        for (auto& f : v->Frames) names.push_back(f->gameObject()->name);
        return names;
    }
    static int ActiveFrames(Volume* v) {
        int n = 0;
        // Each active object adds 1, so a result of 1 means exactly one frame is shown.
        for (auto& f : v->Frames) n += f->gameObject()->activeSelf();
        return n;
    }
};

TEST_F(VolumeTest, FrameIndicesOutsideTheListChangeNothing) {
    Volume* volume = FiveFrames();
    volume->SetFrame(2);
    // Valid indices are 0 to 4, so these are the nearest values outside on either side.
    for (int bad : {-1, 5}) {
        volume->SetFrame(bad);
        EXPECT_EQ(volume->CurrentFrame, 2);
    }
    EXPECT_EQ(ActiveFrames(volume), 1);
    EXPECT_TRUE(volume->Frames[2]->gameObject()->activeSelf());

    Volume* single = MakeVolume({.x = 4, .y = 4, .z = 4});
    single->NextFrame();
    single->PrevFrame();
    // The only frame cannot be deleted, so the volume keeps a current frame.
    single->DeleteFrame();
    EXPECT_EQ(single->NumFrames(), 1);
    EXPECT_EQ(single->CurrentFrame, 0);
    // An index past the end must be refused without leaving a newly made object under the volume.
    single->AddFrame(7);
    EXPECT_EQ(single->NumFrames(), 1);
    EXPECT_EQ(single->transform()->childCount(), 2) << "no orphan frame object";
}

TEST_F(VolumeTest, DeletingTheLastOfFiveShowsTheFourthAndRenumbers) {
    Volume* volume = FiveFrames();
    volume->SetFrame(4);
    volume->DeleteFrame();
    EXPECT_EQ(volume->CurrentFrame, 3);
    EXPECT_EQ(volume->NumFrames(), 4);
    EXPECT_TRUE(volume->Frames[3]->gameObject()->activeSelf());
    EXPECT_EQ(ActiveFrames(volume), 1);
    // Names count from 1, so the frame at index 3 is "Frame 4".
    EXPECT_EQ(Names(volume), (std::vector<std::string>{"Frame 1", "Frame 2", "Frame 3", "Frame 4"}));
}

TEST_F(VolumeTest, NewFramesCopyTheCurrentOneAndMovingFramesKeepsTheShownObject) {
    Volume* volume = MakeVolume({.x = 4, .y = 4, .z = 4});
    volume->SetVoxelAtArrayPosition(1, 1, 1, Solid(9, 9, 9));
    volume->AddFrame(1);
    EXPECT_EQ(volume->CurrentFrame, 1);
    EXPECT_EQ(volume->GetVoxelAtArrayPosition(1, 1, 1)->Color.r, 9);
    game::Frame* shown = volume->GetCurrentFrame();
    volume->MoveFrameLeft();
    EXPECT_EQ(volume->CurrentFrame, 0);
    // Comparing pointers shows that the frame itself moved in the list, and not just its voxels.
    // Its name then changes to fit the new position.
    EXPECT_EQ(volume->GetCurrentFrame(), shown);
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    EXPECT_EQ(Names(volume), (std::vector<std::string>{"Frame 1", "Frame 2"}));
    EXPECT_EQ(shown->gameObject()->name, "Frame 1");
}

TEST_F(VolumeTest, TheHitboxCoversTheGrid) {
    Volume* volume = MakeVolume();
    volume->UpdateBoxCollider();
    engine::BoxCollider* box = volume->Hitbox.get();
    // 32 voxels of 0.1 make 3.2. The grid starts at the volume's origin, so the box centre is at
    // half that size.
    EXPECT_EQ(box->size(), engine::Vector3(3.2f, 3.2f, 3.2f));
    EXPECT_EQ(box->center(), engine::Vector3(1.6f, 1.6f, 1.6f));
}

TEST_F(VolumeTest, RotatingSwapsSizesAndMovesVoxels) {
    Volume* volume = MakeVolume({.x = 2, .y = 3, .z = 4});
    volume->SetVoxelAtArrayPosition(1, 2, 0, Solid());
    volume->RotateX();
    EXPECT_EQ(volume->YSize, 4);
    EXPECT_EQ(volume->ZSize, 3);
    game::Frame* frame = volume->GetCurrentFrame();
    EXPECT_EQ(frame->YSize, 4);
    // The new y is 4 - 1 - 0 = 3 and the new z is the old y, 2. The chunk grid stays 1 x 1 x 1,
    // since the turned sizes still fit in one chunk.
    EXPECT_TRUE(frame->GetVoxelAtArrayPosition(1, 3, 2)->Active());
    EXPECT_EQ(frame->ChunkGridSize(), game::TessarakPoint(1, 1, 1));
}

TEST_F(VolumeTest, GenerateBasicFillsFromThePalette) {
    Volume* volume = MakeVolume({.x = 3, .y = 3, .z = 3});
    volume->PaletteColors[0] = engine::Color(1, 0, 0, 1);
    volume->GenerateBasic(game::FillMode::BaseOnly);
    EXPECT_EQ(volume->CurrentFrame, 0);
    auto floor = volume->GetVoxelAtArrayPosition(2, 0, 2);
    auto above = volume->GetVoxelAtArrayPosition(2, 1, 2);
    EXPECT_TRUE(floor->Active());
    EXPECT_FALSE(above->Active());
    EXPECT_EQ(floor->Value, 128);
    // Cells above the floor stay inactive but still get the palette colour.
    EXPECT_EQ(above->Color.r, 255);
}

}  // namespace
