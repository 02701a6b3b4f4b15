#pragma once
#include <gtest/gtest.h>

#include "engine/jobs/JobSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "game/voxel/Chunk.h"
#include "game/voxel/Frame.h"
#include "game/voxel/Volume.h"
#include "game/voxel/VoxelTypes.h"
#include "support/EngineFixture.h"

namespace voxel_testing {

inline game::Voxel Solid(std::uint8_t r = 200, std::uint8_t g = 100, std::uint8_t b = 50) {
    return game::Voxel(game::VoxelState::Active, 128, engine::Color32(r, g, b, 255));
}

/// A headless engine with helpers to build volumes in code.
class VoxelFixture : public testing_support::EngineFixture {
protected:
    VoxelFixture() { game::RegisterVoxelTypes(engine::TypeRegistry::Instance()); }

    struct Setup {
        int x = 32, y = 32, z = 32;
        int chunkX = 16, chunkY = 16, chunkZ = 16;
        float voxelSize = 0.1f;
        game::CollisionMode collision = game::CollisionMode::None;
        game::MeshingMode mode = game::MeshingMode::Greedy;
    };

    /// A volume with a hitbox child and one empty frame whose chunks exist.
    game::Volume* MakeVolume(const Setup& s) {
        engine::GameObject* object = Make("Volume");
        object->tag = "TessarakVolume";
        engine::GameObject* hitbox = Make("Hitbox");
        hitbox->AddComponent<engine::BoxCollider>();
        hitbox->transform()->SetParent(object->transform(), false);
        auto* volume = object->AddComponent<game::Volume>();
        volume->XSize = s.x;
        volume->YSize = s.y;
        volume->ZSize = s.z;
        volume->XChunkSize = s.chunkX;
        volume->YChunkSize = s.chunkY;
        volume->ZChunkSize = s.chunkZ;
        volume->VoxelSize = s.voxelSize;
        volume->CollisionMode = s.collision;
        volume->MeshingMode = s.mode;
        volume->Hitbox = hitbox->GetComponent<engine::BoxCollider>();
        volume->AddFrame(0);
        volume->UpdateBoxCollider();
        return volume;
    }
    game::Volume* MakeVolume() { return MakeVolume(Setup{}); }

    static int Vertices(game::Chunk* chunk) {
        engine::Mesh* mesh = chunk && chunk->mf ? chunk->mf->sharedMesh.Alive() : nullptr;
        return mesh ? mesh->vertexCount() : 0;
    }

    /// Steps frames until two frames in a row leave no job behind (at most `limit` frames): a chunk
    /// that re-queues itself after an upload is drained on the frame after.
    int StepUntilIdle(int limit = 50) {
        int frames = 0, idle = 0;
        auto& jobs = engine::JobSystem::Current();
        while (idle < 2 && frames < limit) {
            jobs.WaitAll();
            Step();
            ++frames;
            idle = jobs.Pending() == 0 ? idle + 1 : 0;
        }
        return frames;
    }
};

}  // namespace voxel_testing
