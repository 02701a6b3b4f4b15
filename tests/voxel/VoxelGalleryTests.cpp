/*
 * Loads the gallery scene with the app's engine systems, plays three seconds of it and checks the
 * sphere's mesh, the figure's animation and the crate's break-up.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/EngineSetup.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneLoader.h"
#include "game/voxel/VoxelParticleSystem.h"
#include "voxel/VoxelRig.h"

namespace {

class VoxelGalleryTest : public voxel_testing::VoxelFixture {
protected:
    game::Volume* Named(const std::string& name) {
        for (auto* v : engine::FindObjectsOfType<game::Volume>(true))
            if (v->gameObject()->name == name) return v;
        return nullptr;
    }
    static int Active(game::Volume* v) {
        int n = 0;
        // Active() yields a bool, so the sum counts the active voxels of the current frame.
        for (auto& voxel : v->GetCurrentFrame()->Voxels) n += voxel.Active();
        return n;
    }
};

TEST_F(VoxelGalleryTest, TheGalleryShowsASphereAnAnimatedFigureAndACrateThatBreaksApart) {
    engine::InstallEngineSystems(*engine);  // as the app runs it
    ASSERT_TRUE(engine::SceneLoader::LoadFile("assets/scenes/VoxelGallery.json", Scene()));
    Step();
    game::Volume* sphere = Named("Sphere");
    game::Volume* figure = Named("Figure");
    game::Volume* crate = Named("Crate");
    ASSERT_TRUE(sphere && figure && crate);
    EXPECT_GT(Vertices(sphere->GetCurrentFrame()->ChunkAt(0, 0, 0)), 0);
    EXPECT_EQ(figure->NumFrames(), 3);
    const int whole = Active(crate);
    EXPECT_EQ(whole, 12 * 12 * 12);

    std::set<int> shown;
    int mostParticles = 0;
    // 150 steps of 0.02 s make 3 s. Frames and particles come and go, so both are sampled after
    // each step rather than at the end.
    for (int n = 0; n < 150; ++n) {
        Step(1, 0.02f);
        shown.insert(figure->CurrentFrame);
        // The particle system may not exist at a given step; such a step adds nothing to the
        // maximum.
        if (auto* particles = game::VoxelParticleSystem::Instance())
            mostParticles = std::max(mostParticles, particles->System->particleCount());
    }
    // The set holds distinct frame numbers, so three entries mean the animation went through as
    // many frames as the figure has.
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(Active(crate), 0);
    EXPECT_GT(mostParticles, 0);
    for (const auto& e : log->Entries())
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.context << ": " << e.text;
}

}  // namespace
