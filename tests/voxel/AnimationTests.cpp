/*
 * Checks the components that change a voxel volume over time or arrange several volumes: frame
 * animators, effects that remove or regrow a model, the delay that starts them, multi-part layout
 * and the random deformer. Each test builds small volumes through the shared fixture, sets public
 * fields, runs frames of game time and then compares frame numbers, active voxels and active
 * flags. Where fields must be set before a component starts, its object is switched off first and
 * on again afterwards.
 */
#include <gtest/gtest.h>

#include "game/voxel/BasicAnimator.h"
#include "game/voxel/Constructor.h"
#include "game/voxel/Destructor.h"
#include "game/voxel/DestructorDelay.h"
#include "game/voxel/MultiPartVolume.h"
#include "game/voxel/RandomDeformer.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneLoader.h"
#include "voxel/VoxelRig.h"

namespace {

using game::Volume;
using voxel_testing::Solid;

class AnimationTest : public voxel_testing::VoxelFixture {
protected:
    // Adds count - 1 frames to the one a new volume has, then goes back to frame 0 so that every
    // test starts there.
    Volume* WithFrames(int count) {
        Volume* volume = MakeVolume({.x = 2, .y = 2, .z = 2});
        for (int n = 1; n < count; ++n) volume->AddFrame(volume->NumFrames());
        volume->SetFrame(0);
        return volume;
    }
    int ActiveCount(Volume* v) {
        int count = 0;
        for (auto& voxel : v->GetCurrentFrame()->Voxels) count += voxel.Active();
        return count;
    }
};

TEST_F(AnimationTest, AnimatorsStepThroughFramesByTheirMode) {
    struct Case {
        const char* name;
        int frames;
        bool loop, pingPong;
        std::vector<int> shown;
        bool playingAfter;
    };
    // Each number is the frame seen after one more interval. Ping-pong shows the last frame for
    // two intervals when it turns (1, 2, 2, 1) but the first for one (1, 0, 1). Without looping,
    // both modes go from the last frame straight to 0 and stop there; "ping-pong once" does not
    // walk back through 1.
    const Case cases[] = {
        {"loop", 3, true, false, {1, 2, 0, 1, 2, 0}, true},
        {"ping-pong", 3, true, true, {1, 2, 2, 1, 0, 1, 2, 2}, true},
        {"once", 4, false, false, {1, 2, 3, 0}, false},
        {"ping-pong once", 3, false, true, {1, 2, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Volume* volume = WithFrames(c.frames);
        // Switched off so that the mode and interval are in place before the animator starts.
        volume->gameObject()->SetActive(false);
        auto* animator = volume->gameObject()->AddComponent<game::BasicAnimator>();
        animator->Loop = c.loop;
        animator->PingPong = c.pingPong;
        animator->Interval = 0.09f;  // reached on every fifth frame of 0.02 s
        volume->gameObject()->SetActive(true);
        std::vector<int> shown;
        for (size_t n = 0; n < c.shown.size(); ++n) {
            Step(5, 0.02f);
            shown.push_back(volume->CurrentFrame);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(animator->IsPlaying, c.playingAfter);
        // The frame after Destroy lets the object go before the next case builds its own.
        engine::Object::Destroy(volume->gameObject());
        Step();
    }
}

TEST_F(AnimationTest, ARandomStartOnTwoFramesIsAlwaysTheFirst) {
    // Repeated because the start is random and a single pass could be luck. The expected values
    // fit a range that leaves out the last frame: two frames leave only 0, and one frame leaves
    // nothing to pick from.
    for (int n = 0; n < 10; ++n) {
        Volume* volume = WithFrames(2);
        volume->gameObject()->SetActive(false);
        auto* animator = volume->gameObject()->AddComponent<game::BasicAnimator>();
        animator->RandomStartFrame = true;
        volume->gameObject()->SetActive(true);
        EXPECT_EQ(animator->CurrentFrame, 0);
        Volume* single = WithFrames(1);
        single->gameObject()->SetActive(false);
        auto* one = single->gameObject()->AddComponent<game::BasicAnimator>();
        one->RandomStartFrame = true;
        single->gameObject()->SetActive(true);
        EXPECT_EQ(one->CurrentFrame, 0) << "an empty random range";
    }
}

TEST_F(AnimationTest, ADestructorRunsTenStepsToRadiusOneAndSwitchesOff) {
    Volume* volume = MakeVolume({.x = 8, .y = 8, .z = 8});
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            for (int z = 0; z < 8; ++z) volume->SetVoxelAtArrayPosition(x, y, z, Solid());
    engine::GameObject* effect = Make("Destructor");
    auto* destructor = effect->AddComponent<game::Destructor>();
    destructor->TessarakVolume = volume;
    destructor->StartRadius = 0;
    destructor->StopRadius = 1;
    // Eight voxels of 0.1 make the model 0.8 wide, so this is its middle. The farthest corner is
    // 0.4 times the root of 3 away, about 0.69, which a final radius of 1 covers.
    effect->transform()->SetPosition({0.4f, 0.4f, 0.4f});
    Step();
    EXPECT_FALSE(effect->activeSelf()) << "switched off at its first step";
    // The first step has switched the effect off, so a run starts by switching it on. The 2 s that
    // follow are 40 frames, more than the ten steps need.
    effect->SetActive(true);
    RunFor(2.0f, 0.05f);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(destructor->steps, 10);
    EXPECT_EQ(ActiveCount(volume), 0) << "the whole model lies within radius 1 of its centre";
    StepUntilIdle();
    EXPECT_EQ(Vertices(volume->GetCurrentFrame()->ChunkAt(0, 0, 0)), 0) << "the last step is meshed too";
}

TEST_F(AnimationTest, AConstructorGrowsTheModelBackAndStopsEvenWhenThereIsNothingToBuild) {
    Volume* volume = MakeVolume({.x = 4, .y = 4, .z = 4});
    volume->SetVoxelAtArrayPosition(0, 0, 0, Solid());
    volume->SetVoxelAtArrayPosition(3, 3, 3, Solid());
    StepUntilIdle();
    engine::GameObject* effect = Make("Constructor");
    auto* constructor = effect->AddComponent<game::Constructor>();
    constructor->TessarakVolume = volume;
    constructor->StartRadius = 0;
    // Voxel (3,3,3) begins at 0.3 on each axis, about 0.52 from the model's origin, so a sphere of
    // 0.25 around the origin reaches voxel (0,0,0) and not that one.
    constructor->StopRadius = 0.25f;
    Step();
    EXPECT_EQ(ActiveCount(volume), 0) << "the model vanishes first";
    EXPECT_FALSE(effect->activeSelf());
    effect->SetActive(true);
    RunFor(1.0f, 0.05f);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(ActiveCount(volume), 1) << "only the voxel the sphere reached";

    // No voxel is set here, so the effect has to end by its radius and not by having rebuilt
    // something.
    Volume* empty = MakeVolume({.x = 4, .y = 4, .z = 4});
    engine::GameObject* other = Make("Constructor");
    auto* idle = other->AddComponent<game::Constructor>();
    idle->TessarakVolume = empty;
    idle->StopRadius = 0.3f;
    Step();
    other->SetActive(true);
    RunFor(1.0f, 0.05f);
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(ActiveCount(empty), 0);
}

TEST_F(AnimationTest, DelayScriptsSwitchOnTheirEffectChildOnly) {
    engine::GameObject* owner = Make("Crate");
    owner->AddComponent<game::DestructorDelay>()->Delay = 0.1f;
    engine::GameObject* wrong = Make("Destructor");  // no Destructor component
    wrong->SetActive(false);
    wrong->transform()->SetParent(owner->transform(), false);
    // Three times the delay, so a switch-on by name alone would have happened by now.
    RunFor(0.3f);
    EXPECT_FALSE(wrong->activeSelf());

    engine::GameObject* crate = Make("Crate");
    engine::GameObject* effect = Make("Destructor");
    effect->AddComponent<game::Destructor>();
    effect->transform()->SetParent(crate->transform(), false);
    crate->AddComponent<game::DestructorDelay>()->Delay = 0.1f;
    // The destructor goes off at its first step, so finding it active later shows that the delay
    // switched it on.
    Step();
    EXPECT_FALSE(effect->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(effect->activeSelf());
}

TEST_F(AnimationTest, MultiPartVolumesFindPartsByNameAndLayThemOutSideBySide) {
    engine::GameObject* root = Make("Ship");
    root->SetActive(false);
    auto* multi = root->AddComponent<game::MultiPartVolume>();
    multi->XSize = 2;
    auto addPart = [&](const std::string& name, bool withVolume) {
        engine::GameObject* part = Make(name);
        if (withVolume) {
            auto* v = part->AddComponent<Volume>();
            v->XSize = 16;
            v->YSize = 8;
            v->ZSize = 4;
        }
        part->transform()->SetParent(root->transform(), false);
        return part;
    };
    engine::GameObject* a = addPart("Hull (0,0,0)", true);
    engine::GameObject* b = addPart("Hull (1,0,0)", true);
    // Three parts that must not displace a or b: one without coordinates in its name, one at z 1
    // although only XSize was raised, and one that names the cell of b but has no Volume.
    addPart("Hull", true);
    addPart("Hull (0,0,1)", true);
    addPart("Empty (1,0,0)", false);
    root->SetActive(true);
    Step();
    EXPECT_EQ(multi->Part(1, 0, 0), b->GetComponent<Volume>());
    EXPECT_EQ(multi->Part(0, 0, 0), a->GetComponent<Volume>());
    // The parts are still expected at x 0 and 1.6, read from position() and not localPosition(),
    // so the layout does not add the root's own 5.
    root->transform()->SetPosition({5, 5, 5});
    multi->RepositionParts();
    EXPECT_NEAR(a->transform()->position().x, 0.0f, 1e-5);
    EXPECT_NEAR(b->transform()->position().x, 1.6f, 1e-5);
    multi->SetPivotToCenter();
    // Half of the whole: two parts of 1.6 give 3.2 in x, 8 voxels give 0.8 in y and 4 give 0.4 in
    // z.
    EXPECT_EQ(multi->Pivot, engine::Vector3(1.6f, 0.4f, 0.2f));
}

TEST_F(AnimationTest, ARandomDeformerWithAFlatBoxStillPicksInsideIt) {
    Volume* volume = MakeVolume({.x = 4, .y = 4, .z = 4});
    volume->gameObject()->SetActive(false);
    auto* deformer = volume->gameObject()->AddComponent<game::RandomDeformer>();
    deformer->ConstrainToBox = true;
    // Both corners are the same voxel. A random range that excludes its upper end would be empty
    // here, yet voxel (1,2,3) must be picked; further picks hit the same voxel, so the count stays
    // at one.
    deformer->ConstrainBox = game::TessarakBox(1, 2, 3, 1, 2, 3);
    deformer->Interval = 0.02f;
    volume->gameObject()->SetActive(true);
    Step(3);
    EXPECT_TRUE(volume->GetVoxelAtArrayPosition(1, 2, 3)->Active());
    EXPECT_EQ(ActiveCount(volume), 1);
}

TEST_F(AnimationTest, ARandomDeformerReadsItsBoxFromSceneData) {
    struct Case {
        const char* name;
        const char* box;
        bool loads;
        game::TessarakBox expected;
    };
    // Corners may come in any order, because each axis is sorted by itself: (4,0,6) and (1,5,3)
    // become (1,0,3) and (4,5,6). A missing corner or a fractional coordinate fails the load of
    // the whole scene.
    const Case cases[] = {
        {"objects", R"({"BottomLeftFront": {"X": 1, "Y": 2, "Z": 3}, "TopRightBack": {"X": 4, "Y": 5, "Z": 6}})", true,
         game::TessarakBox(1, 2, 3, 4, 5, 6)},
        {"arrays, corners swapped", R"({"BottomLeftFront": [4, 0, 6], "TopRightBack": [1, 5, 3]})", true,
         game::TessarakBox(1, 0, 3, 4, 5, 6)},
        {"a corner missing", R"({"BottomLeftFront": [1, 2, 3]})", false, {}},
        {"a fraction", R"({"BottomLeftFront": [1.5, 2, 3], "TopRightBack": [4, 5, 6]})", false, {}},
    };
    for (const Case& c : cases) {
        // The box is the only part of the scene text that changes, so a refused load can be put
        // down to it.
        SCOPED_TRACE(c.name);
        const std::string text = std::string(R"({"objects": [{"id": 1, "name": "Deformed", "components": [)") +
                                 R"({"type": "RandomDeformer", "fields": {"ConstrainToBox": true, "ConstrainBox": )" +
                                 c.box + "}}]}]}";
        engine::StagedObjects staged;
        ASSERT_EQ(engine::SceneLoader::ReadText(text, "deformer", staged), c.loads);
        if (!c.loads) {
            EXPECT_TRUE(staged.empty());
            continue;
        }
        ASSERT_EQ(staged.size(), 1u);
        auto* deformer = staged.Objects()[0]->GetComponent<game::RandomDeformer>();
        ASSERT_NE(deformer, nullptr);
        EXPECT_TRUE(deformer->ConstrainToBox);
        EXPECT_EQ(deformer->ConstrainBox, c.expected);
    }
}

}  // namespace
