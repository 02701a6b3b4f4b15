/*
 * Checks what explosions take from a volume and what becomes of it. Explode hides voxels and
 * returns them as a batch, a batch can be turned into particles, and Rebuild brings hidden voxels
 * back. The other tests cover the components that find volumes in the scene, the exploder with its
 * target modes and the collision detector with its probe points. Most results are counts of active
 * voxels in the current frame, and distances follow from voxels 0.1 units wide.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "game/voxel/CollisionDetector.h"
#include "game/voxel/Exploder.h"
#include "game/voxel/VoxelParticleSystem.h"
#include "voxel/VoxelRig.h"

namespace {

using game::Batch;
using game::ExplodeValueFilterOperation;
using game::Volume;
using game::Voxel;
using voxel_testing::Solid;

class ExplosionTest : public voxel_testing::VoxelFixture {
protected:
    // Fills all n * n * n voxels and waits until the chunks are built, so a chunk found queued
    // later was queued by the test's own action.
    Volume* Filled(int n = 8) {
        Volume* volume = MakeVolume({.x = n, .y = n, .z = n});
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                for (int z = 0; z < n; ++z) volume->SetVoxelAtArrayPosition(x, y, z, Solid());
        StepUntilIdle();
        return volume;
    }
    int ActiveCount(Volume* v) {
        int count = 0;
        for (auto& voxel : v->GetCurrentFrame()->Voxels) count += voxel.Active();
        return count;
    }
    game::VoxelParticleSystem* Particles(int maxBatch) {
        engine::GameObject* object = Make("Particles");
        auto* system = object->AddComponent<engine::ParticleSystem>();
        // Well above what any test here emits, so the batch limit alone decides the counts.
        system->main.maxParticles = 5000;
        auto* voxels = object->AddComponent<game::VoxelParticleSystem>();
        voxels->MaxBatchParticles = maxBatch;
        // A frame passes before the return because the tests use the component's System straight
        // away.
        Step();
        return voxels;
    }
};

TEST_F(ExplosionTest, ASmallExplosionHidesOnlySampledVoxelsAndASecondOneFindsNothingMore) {
    Volume* volume = Filled();
    Batch first = volume->Explode(engine::Vector3(0.4f, 0.4f, 0.4f), 0.25f, 0, ExplodeValueFilterOperation::GreaterThanOrEqualTo);
    EXPECT_GT(first.Voxels.size(), 0u);
    // A radius of 0.25 spans five voxels, and the cube around the sphere holds 5 * 5 * 5 = 125.
    // Fewer than that shows the blast did not simply take the cube.
    EXPECT_LT(first.Voxels.size(), 125u);
    EXPECT_EQ(ActiveCount(volume), 512 - static_cast<int>(first.Voxels.size()));
    for (auto& b : first.Voxels)
        EXPECT_EQ(volume->GetVoxelAtArrayPosition(b.ArrayPosition.X, b.ArrayPosition.Y, b.ArrayPosition.Z)->State,
                  game::VoxelState::Hidden);
    // The same blast again: voxels that are already hidden are not taken twice, so the batch is
    // empty.
    Batch second = volume->Explode(engine::Vector3(0.4f, 0.4f, 0.4f), 0.25f, 0, ExplodeValueFilterOperation::GreaterThanOrEqualTo);
    EXPECT_TRUE(second.Voxels.empty());
    EXPECT_FALSE(volume->GetCurrentFrame()->chunksToUpdate.empty()) << "the state writes queue the chunk";
}

TEST_F(ExplosionTest, ABlastFarLargerThanTheModelHidesItWholeAndAFarOneNothing) {
    struct Case {
        const char* name;
        engine::Vector3 centre;
        float radius;
        size_t hidden;
    };
    // The model runs from 0 to 3.2 on each axis. From its middle the farthest corner is about 2.77
    // away, well inside the radius of 10; from x = 20 the nearest side is 16.8 away, outside it.
    const Case cases[] = {
        {"centred, ten units across a 3.2-unit model", {1.6f, 1.6f, 1.6f}, 10.0f, 32u * 32u * 32u},
        {"far off, just out of reach", {20.0f, 1.6f, 1.6f}, 10.0f, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Volume* volume = Filled(32);
        Batch batch = volume->Explode(c.centre, c.radius, 0, ExplodeValueFilterOperation::GreaterThanOrEqualTo);
        EXPECT_EQ(batch.Voxels.size(), c.hidden);
        EXPECT_EQ(ActiveCount(volume), 32 * 32 * 32 - static_cast<int>(c.hidden));
    }
}

TEST_F(ExplosionTest, TheValueFilterDecidesWhichVoxelsGo) {
    struct Case {
        ExplodeValueFilterOperation op;
        int filter;
        bool removes;
    };
    // The voxel's value stands on the left of the comparison: 128 > 127 removes, 128 < 128 does
    // not. An operation outside the enum removes nothing.
    const Case cases[] = {
        {ExplodeValueFilterOperation::GreaterThan, 200, false}, {ExplodeValueFilterOperation::GreaterThan, 127, true},
        {ExplodeValueFilterOperation::LessThan, 128, false},    {ExplodeValueFilterOperation::LessThanOrEqualTo, 128, true},
        {ExplodeValueFilterOperation::EqualTo, 128, true},      {static_cast<ExplodeValueFilterOperation>(9), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        EXPECT_EQ(Volume::FilterExplosion(128, c.filter, c.op), c.removes);
    }
    Volume* volume = Filled(4);
    // The radius of 1 covers the whole 0.4-unit model, so it is the filter that keeps all 64
    // voxels.
    EXPECT_TRUE(volume->Explode({0.2f, 0.2f, 0.2f}, 1.0f, 200, ExplodeValueFilterOperation::GreaterThan).Voxels.empty());
    EXPECT_EQ(ActiveCount(volume), 64);
}

TEST_F(ExplosionTest, DestructSpawnsParticlesAndRebuildRestoresTheModelInItsOwnColours) {
    Volume* volume = Filled(4);
    auto* material = engine::Material::Create("Tinted");
    // Half of the voxels' red of 200 is the 100 expected in the particles, while the frame must
    // still hold 200 after the rebuild.
    material->SetColor("_Tint", engine::Color(0.5f, 0.5f, 0.5f, 1));
    volume->Material = material;
    auto* particles = Particles(-1);
    auto* system = particles->System.get();

    // With false the model stays whole although all 64 voxels give a particle; with true the
    // voxels are hidden as well.
    volume->Destruct(1.0f, false);
    EXPECT_EQ(system->particleCount(), 64);
    EXPECT_EQ(ActiveCount(volume), 64);

    // Removes the first run's particles, so the ones read below come from the second.
    system->Clear();
    volume->Destruct(1.0f, true);
    EXPECT_EQ(ActiveCount(volume), 0);
    std::vector<engine::ParticleSystem::Particle> live;
    system->GetParticles(live);
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(live[0].startColor.r, 100) << "particles carry the tinted colour";
    volume->Rebuild();
    EXPECT_EQ(ActiveCount(volume), 64);
    EXPECT_EQ(volume->GetVoxelAtArrayPosition(0, 0, 0)->Color.r, 200) << "the frame keeps its own colour";
}

TEST_F(ExplosionTest, BatchesAreStridedToTheParticleLimit) {
    struct Case {
        int limit;
        int batch;
        int emitted;
    };
    // The counts fit a stride of batch / limit in whole numbers. 1000 / 100 takes every tenth
    // voxel, 100 in all. 150 / 100 and 199 / 100 both give 1, so those batches go out whole, past
    // the limit. A limit of -1 takes every second of 250 voxels, and a limit of 0 still lets all
    // 30 through.
    const Case cases[] = {{100, 1000, 100}, {100, 150, 150}, {-1, 250, 125}, {0, 30, 30}, {100, 199, 199}};
    auto* particles = Particles(100);
    Volume* volume = MakeVolume({.x = 2, .y = 2, .z = 2});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.limit) + " / " + std::to_string(c.batch));
        particles->MaxBatchParticles = c.limit;
        particles->System->Clear();
        Batch batch(volume);
        for (int n = 0; n < c.batch; ++n) batch.Add(Solid(), n, 0, 0, engine::Vector3(float(n), 0, 0));
        particles->SpawnBatch(batch, [](const engine::Vector3&) { return engine::Vector3(0, 1, 0); });
        EXPECT_EQ(particles->System->particleCount(), c.emitted);
    }
}

TEST_F(ExplosionTest, AParticleFallingIntoAVoxelBouncesUpAtHalfSpeed) {
    Volume* volume = Filled(4);
    auto* particles = Particles(100);
    particles->CollideNegativeY = true;
    particles->ParticleLifetime = 10;
    // The model's top is at 0.4. One frame of 0.001 s at speed 2 brings the particle's centre down
    // to about 0.418, still above the top, so the bounce has to come from the particle's extent
    // and not from its centre entering a voxel.
    particles->SpawnSingle({0.2f, 0.42f, 0.2f}, Solid(), 0.1f, {0, -2, 0});
    Step(1, 0.001f);
    std::vector<engine::ParticleSystem::Particle> live;
    particles->System->GetParticles(live);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_NEAR(live[0].velocity.y, 1.0f, 0.05f);
    (void)volume;
}

TEST_F(ExplosionTest, ExplodersReachVolumesByHitboxOrVoxelAndRespectTheirTargets) {
    Volume* near = Filled(4);
    Volume* far = Filled(4);
    far->transform()->SetPosition({50, 0, 0});
    engine::GameObject* bomb = Make("Bomb");
    auto* exploder = bomb->AddComponent<game::Exploder>();
    exploder->ExplosionRadius = 0.3f;
    // The bomb stands 0.2 in front of the near volume's face at z = 0, so a radius of 0.3 reaches
    // 0.1 into it. The far volume is 50 units away and must stay whole.
    bomb->transform()->SetPosition({0.2f, 0.2f, -0.2f});
    Step();

    exploder->ExplodeTarget = game::ExplodeTargets::SelfOnly;
    exploder->Explode();
    EXPECT_EQ(ActiveCount(near), 64) << "another top-level object";

    exploder->ExplodeTarget = game::ExplodeTargets::All;
    exploder->Explode();
    EXPECT_LT(ActiveCount(near), 64);
    EXPECT_EQ(ActiveCount(far), 64);

    // Under the volume, the same exploder with AllButSelf leaves its own volume alone.
    bomb->transform()->SetParent(far->transform(), false);
    // Now in the middle of the far volume, where the blast would certainly reach voxels, so only
    // the target mode can keep all 64.
    bomb->transform()->SetLocalPosition({0.2f, 0.2f, 0.2f});
    Step();
    exploder->ExplodeTarget = game::ExplodeTargets::AllButSelf;
    exploder->Explode();
    EXPECT_EQ(ActiveCount(far), 64);
}

TEST_F(ExplosionTest, CollisionDetectorsReportTheFirstProbeInsideAnotherVolume) {
    Volume* volume = Filled(4);
    engine::GameObject* probe = Make("Probe");
    auto* detector = probe->AddComponent<game::CollisionDetector>();
    // The points are relative to the probe. The first lands at x -4.85, outside the volume, so the
    // hit must come from the second, which is the probe's own position.
    detector->DetectionPoints = {{-5, 0, 0}, {0, 0, 0}};
    int hits = 0;
    engine::Vector3 where;
    int id = detector->AddCollided([&](Volume* v, const Voxel& voxel, const engine::Vector3& p) {
        hits += v == volume && voxel.Active();
        where = p;
    });
    probe->transform()->SetPosition({0.15f, 0.15f, 0.15f});
    Step();
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(where, engine::Vector3(0.15f, 0.15f, 0.15f));
    // The probe is still inside the volume, so an unchanged count after another step shows that
    // the callback is gone.
    detector->RemoveCollided(id);
    Step();
    EXPECT_EQ(hits, 1);

    Voxel hit;
    Volume* found = nullptr;
    EXPECT_TRUE(detector->DetectCollision({0.15f, 0.15f, 0.15f}, hit, found));
    EXPECT_EQ(found, volume);
    // A miss also sets the volume found by the earlier call back to null.
    EXPECT_FALSE(detector->DetectCollision({5, 5, 5}, hit, found));
    EXPECT_EQ(found, nullptr);
}

}  // namespace
