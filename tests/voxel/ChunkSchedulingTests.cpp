/*
 * Checks when chunk meshes are built and which build wins. An edit queues its chunk, the frame's
 * next step starts a worker job for it, and the chunk uploads the result on a later step;
 * UpdateAllChunks builds without that wait. The tests read chunk status, build counts and vertex
 * counts, where a lone voxel has six faces of four corners, 24 vertices. Because workers finish at
 * their own pace, WaitAll or StepUntilIdle comes before a check that needs their result.
 */
#include <gtest/gtest.h>

#include "engine/physics/MeshCollider.h"
#include "engine/render/AssetStore.h"
#include "voxel/VoxelRig.h"

namespace {

using game::Chunk;
using game::ChunkStatus;
using game::Frame;
using game::Volume;
using voxel_testing::Solid;

class ChunkSchedulingTest : public voxel_testing::VoxelFixture {};

TEST_F(ChunkSchedulingTest, GridSizesAndChunkExtentsFollowTheChunkSizes) {
    struct Case {
        Setup setup;
        game::TessarakPoint grid;
    };
    // Partial chunks count as whole ones: 40 voxels in chunks of 16 give 3, and the last chunk
    // starts at voxel 32 and is 8 wide. In the second case only y has smaller chunks, 32 / 8 = 4.
    const Case cases[] = {
        {{.x = 40, .y = 16, .z = 16}, {3, 1, 1}},
        {{.x = 32, .y = 32, .z = 32, .chunkY = 8}, {2, 4, 2}},
    };
    for (const auto& c : cases) {
        Frame* frame = MakeVolume(c.setup)->GetCurrentFrame();
        EXPECT_EQ(frame->ChunkGridSize(), c.grid);
        EXPECT_EQ(frame->ChunkAt(0, 0, 0)->gameObject()->name, "Chunk (0,0,0)");
    }
    Frame* frame = MakeVolume({.x = 40, .y = 16, .z = 16})->GetCurrentFrame();
    game::MeshRequest r = frame->ChunkRequest(2, 0, 0);
    EXPECT_EQ(r.xOffset, 32);
    EXPECT_EQ(r.xSize, 8);
    EXPECT_EQ(r.ySize, 16);
    EXPECT_EQ(r.zSize, 16);
    // The chunk's offset in voxels times the voxel size: 32 * 0.1.
    EXPECT_NEAR(frame->ChunkAt(2, 0, 0)->transform()->localPosition().x, 3.2f, 1e-5);
}

TEST_F(ChunkSchedulingTest, EveryChunkIsMeshedOnceWhenAVolumeIsCreated) {
    for (auto collision : {game::CollisionMode::None, game::CollisionMode::MeshColliderConcave}) {
        SCOPED_TRACE(static_cast<int>(collision));
        Volume* volume = MakeVolume({.collision = collision});
        volume->AddFrame(1);  // a copy of the first, built before it wakes
        for (auto& frame : volume->Frames)
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j)
                    for (int k = 0; k < 2; ++k) EXPECT_EQ(frame->ChunkAt(i, j, k)->builds, 1);
    }
}

TEST_F(ChunkSchedulingTest, AnEditInPlayIsMeshedOnAWorkerAndUploadedOnALaterFrame) {
    Volume* volume = MakeVolume();
    Frame* frame = volume->GetCurrentFrame();
    Chunk* chunk = frame->ChunkAt(0, 0, 0);
    EXPECT_EQ(Vertices(chunk), 0);
    volume->SetVoxelAtArrayPosition(3, 3, 3, Solid());
    Step();  // the frame drains its rebuild list: a worker job starts
    EXPECT_EQ(chunk->status, ChunkStatus::CalculatingMesh);
    EXPECT_EQ(Vertices(chunk), 0) << "nothing is uploaded from inside the drain";
    // Makes sure the result is ready, so that exactly one more step is needed to see it uploaded.
    engine::JobSystem::Current().WaitAll();
    Step();  // delivered before Update, uploaded by the chunk's Update
    EXPECT_EQ(chunk->status, ChunkStatus::NoChange);
    EXPECT_EQ(Vertices(chunk), 24);
    engine::Mesh* mesh = chunk->mf->sharedMesh.get();
    // 16-bit indices could not address more than 65536 vertices, and a dense chunk goes past that.
    EXPECT_EQ(mesh->indexFormat(), engine::IndexFormat::UInt32);
}

TEST_F(ChunkSchedulingTest, AChunkPastSixtyFiveThousandVerticesUploadsWhole) {
    // One chunk of 32 a side holds the whole pattern. In a checker board no two filled voxels
    // share a face, so culling removes nothing: 16384 voxels with 24 vertices each make 393216,
    // and 36 indices each make up their twelve triangles.
    Volume* volume = MakeVolume({.chunkX = 32, .chunkY = 32, .chunkZ = 32, .mode = game::MeshingMode::Culled});
    Frame* frame = volume->GetCurrentFrame();
    for (int z = 0; z < 32; ++z)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if ((x + y + z) % 2 == 0) frame->SetVoxelAtArrayPosition(x, y, z, Solid());
    frame->UpdateAllChunks();
    Chunk* chunk = frame->ChunkAt(0, 0, 0);
    EXPECT_EQ(Vertices(chunk), 16384 * 24);
    engine::Mesh* mesh = chunk->mf->sharedMesh.get();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 16384u * 36);
    EXPECT_FALSE(log->Contains("Mesh."));
}

TEST_F(ChunkSchedulingTest, AnEditDuringARunningBuildIsNotLost) {
    Volume* volume = MakeVolume();
    Chunk* chunk = volume->GetCurrentFrame()->ChunkAt(0, 0, 0);
    volume->SetVoxelAtArrayPosition(3, 3, 3, Solid());
    Step();
    ASSERT_NE(chunk->status, ChunkStatus::NoChange);
    // Queued while the first build runs: the request leaves the list but is remembered.
    volume->SetVoxelAtArrayPosition(5, 5, 5, Solid());
    EXPECT_EQ(chunk->status, ChunkStatus::CalculatingMesh);
    // Called twice because the upload of the first build is what lets the remembered edit start a
    // second one, which then has to finish too.
    StepUntilIdle();
    StepUntilIdle();
    // The voxels do not touch, so each keeps all its faces: 2 * 24.
    EXPECT_EQ(Vertices(chunk), 48) << "both voxels are in the final mesh";
    EXPECT_FALSE(chunk->rebuildAfterUpload);
}

TEST_F(ChunkSchedulingTest, ResultsForAChunkDestroyedMeanwhileAreThrownAway) {
    Volume* volume = MakeVolume();
    Frame* frame = volume->GetCurrentFrame();
    // Along the diagonal, voxels 0 to 15 fall in chunk (0,0,0) and 16 to 19 in chunk (1,1,1).
    // Diagonal neighbours share no face, so the expected counts are simply 16 and 4 times 24.
    for (int n = 0; n < 20; ++n) volume->SetVoxelAtArrayPosition(n, n, n, Solid());
    Step();
    // Whole-model rebuilds replace every chunk object at once while the jobs run.
    frame->CreateChunks();
    StepUntilIdle();
    EXPECT_EQ(engine::JobSystem::Current().Pending(), 0);
    EXPECT_EQ(Vertices(frame->ChunkAt(0, 0, 0)), 16 * 24) << "the new chunks keep their own build";
    EXPECT_EQ(Vertices(frame->ChunkAt(1, 1, 1)), 4 * 24);
}

TEST_F(ChunkSchedulingTest, ManyEditsAcrossChunksSettleOnTheFinalVoxels) {
    Volume* volume = MakeVolume();
    Frame* frame = volume->GetCurrentFrame();
    for (int round = 0; round < 6; ++round) {
        // Every round writes one voxel in each x column and moves y up by one: for n = 1 it is y
        // 7, then 8, up to 12, always at z 3. With only one step between rounds, new edits can
        // arrive while earlier builds are still running.
        for (int n = 0; n < 32; ++n) volume->SetVoxelAtArrayPosition(n, (n * 7 + round) % 32, (n * 3) % 32, Solid());
        Step();
    }
    StepUntilIdle();
    StepUntilIdle();
    int built = 0;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k) {
                Chunk* chunk = frame->ChunkAt(i, j, k);
                // Generated directly from the final voxels with the chunk's own request, so a
                // difference points to the scheduling and not to the meshing rules.
                game::MeshBuffers expected;
                game::MeshGenerator::Generate(expected, frame->ChunkRequest(i, j, k));
                SCOPED_TRACE(chunk->gameObject()->name);
                EXPECT_EQ(Vertices(chunk), static_cast<int>(expected.vertices.size()));
                built += Vertices(chunk);
            }
    // Without this, meshes that were all empty on both sides would pass.
    EXPECT_GT(built, 0);
}

TEST_F(ChunkSchedulingTest, AChunkThatEmptiesLosesItsMeshAndTheColliderFollowsOneFrameLater) {
    Volume* volume = MakeVolume({.collision = game::CollisionMode::MeshColliderConcave});
    Chunk* chunk = volume->GetCurrentFrame()->ChunkAt(0, 0, 0);
    ASSERT_TRUE(chunk->mc);
    volume->SetVoxelAtArrayPosition(2, 2, 2, Solid());
    Step();
    engine::JobSystem::Current().WaitAll();
    Step();
    EXPECT_EQ(Vertices(chunk), 24);
    // Two steps in a row are needed after an edit is built: one for the visible mesh, the next for
    // the collider.
    EXPECT_TRUE(chunk->mc->vertices().empty()) << "the collider takes the mesh on the next frame";
    Step();
    EXPECT_EQ(chunk->mc->vertices().size(), 24u);

    volume->SetVoxelAtArrayPosition(2, 2, 2, game::Voxel());
    StepUntilIdle();
    EXPECT_EQ(Vertices(chunk), 0);
    EXPECT_EQ(chunk->mf->sharedMesh.get(), nullptr);
    EXPECT_TRUE(chunk->mc->vertices().empty());
}

TEST_F(ChunkSchedulingTest, AGridOfTooManyChunksIsRefusedWithAnError) {
    struct Case {
        const char* name;
        Setup setup;
        bool refused;
    };
    // The limit is 4096 chunks. 32 x 32 x 8 chunks of one voxel make 8192. With chunks of 16, a
    // length of 65552 needs 4097 and is refused, while 65536 needs exactly 4096 and is allowed.
    const Case cases[] = {
        {"a chunk size of 1", {.x = 32, .y = 32, .z = 8, .chunkX = 1, .chunkY = 1, .chunkZ = 1}, true},
        {"a long thin frame", {.x = 65552, .y = 1, .z = 1}, true},
        {"as long as the limit allows", {.x = 65536, .y = 1, .z = 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that only its own messages are counted.
        log->Clear();
        Frame* frame = MakeVolume(c.setup)->GetCurrentFrame();
        int errors = 0;
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error && e.text.find("chunks, more than 4096") != std::string::npos) ++errors;
        EXPECT_EQ(errors, c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(frame->ChunkAt(0, 0, 0), nullptr);
            frame->SetVoxelAtArrayPosition(0, 0, 0, Solid());
            Step();  // an edit of a refused frame builds nothing and does not refuse it again
            // The log still holds the refusal from creation, so a count of 1 means the edit added
            // no second one.
            int after = 0;
            for (const auto& e : log->Entries())
                if (e.text.find("chunks, more than 4096") != std::string::npos) ++after;
            EXPECT_EQ(after, 1);
        } else {
            EXPECT_EQ(frame->ChunkGridSize(), game::TessarakPoint(4096, 1, 1));
        }
    }
}

TEST_F(ChunkSchedulingTest, EmptyingAndRefillingAChunkReusesOneMesh) {
    Volume* volume = MakeVolume({.x = 16, .y = 16, .z = 16});
    Chunk* chunk = volume->GetCurrentFrame()->ChunkAt(0, 0, 0);
    volume->SetVoxelAtArrayPosition(3, 3, 3, Solid());
    StepUntilIdle();
    ASSERT_EQ(Vertices(chunk), 24);
    engine::Mesh* first = chunk->mf->sharedMesh.get();
    // Taken while the first mesh exists, so that mesh is part of the number. The filter holds no
    // mesh while the chunk is empty, yet the same one has to come back on each of the 100 refills.
    const int assets = engine::AssetStore::Current().Count();
    for (int n = 0; n < 100; ++n) {
        volume->SetVoxelAtArrayPosition(3, 3, 3, game::Voxel());
        StepUntilIdle();
        ASSERT_EQ(chunk->mf->sharedMesh.get(), nullptr);
        volume->SetVoxelAtArrayPosition(3, 3, 3, Solid());
        StepUntilIdle();
        ASSERT_EQ(Vertices(chunk), 24);
    }
    EXPECT_EQ(engine::AssetStore::Current().Count(), assets) << "each refill made a new mesh";
    EXPECT_EQ(chunk->mf->sharedMesh.get(), first);
}

TEST_F(ChunkSchedulingTest, AnImmediateBuildReplacesARunningWorkerBuild) {
    Volume* volume = MakeVolume();
    Frame* frame = volume->GetCurrentFrame();
    Chunk* chunk = frame->ChunkAt(0, 0, 0);
    volume->SetVoxelAtArrayPosition(1, 1, 1, Solid());
    Step();
    // These edits come after the worker job was started for voxel (1,1,1), so the running build
    // works from voxels that are out of date. UpdateAllChunks then builds the current ones at
    // once.
    volume->SetVoxelAtArrayPosition(1, 1, 1, game::Voxel());
    volume->SetVoxelAtArrayPosition(4, 1, 1, Solid());
    volume->SetVoxelAtArrayPosition(5, 1, 1, Solid());
    frame->UpdateAllChunks();
    StepUntilIdle();
    // Merged, the two touching voxels are one box with six faces. Unmerged they would show ten
    // faces, 40 vertices.
    EXPECT_EQ(Vertices(chunk), 24) << "the two new voxels merge greedily; the stale build never lands";
}

}  // namespace
