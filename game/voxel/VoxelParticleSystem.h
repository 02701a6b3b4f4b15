#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/voxel/Batch.h"

namespace game {

/// The scene's one emitter of voxel particles: one cube-sized particle per voxel of a batch (or per
/// k-th voxel of a large one); the particles can bounce off active voxels of tagged volumes.
class VoxelParticleSystem : public engine::MonoBehaviour {
    VANTREL_TYPE(VoxelParticleSystem, engine::MonoBehaviour)

    /// Seconds a particle lives.
    float ParticleLifetime = 2.0f;
    /// Particles per batch at most (strided over the batch); negative: 100.
    int MaxBatchParticles = 100;
    engine::Ref<engine::ParticleSystem> System;
    std::string CollisionTag = "TessarakVolume";
    bool CollidePositiveX = false, CollideNegativeX = false;
    bool CollidePositiveY = false, CollideNegativeY = false;
    bool CollidePositiveZ = false, CollideNegativeZ = false;
    /// Share of a velocity component kept (reversed) by a bounce.
    float BounceMultiplier = 0.5f;

    static void Describe(engine::TypeBuilder<VoxelParticleSystem>& t);

    /// The live instance, or nullptr.
    static VoxelParticleSystem* Instance();

    void SpawnBatch(const Batch& batch, const std::function<engine::Vector3(const engine::Vector3&)>& velocity);
    void SpawnSingle(const engine::Vector3& position, const Voxel& voxel, float voxelSize, const engine::Vector3& velocity);

private:
    void Start() override;
    void Update() override;

    std::vector<engine::ParticleSystem::Particle> parts;
};

}  // namespace game
