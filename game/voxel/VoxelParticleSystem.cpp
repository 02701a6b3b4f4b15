/*
 * Turns voxel batches into particles and lets those particles bounce off tagged volumes. Start
 * claims the single instance slot, finds the particle system and sizes the `parts` buffer.
 * SpawnBatch thins a batch and hands each chosen voxel to SpawnSingle, while Update reads the live
 * particles into `parts`, changes velocities and writes them back. Without a particle system,
 * spawning and updating do nothing.
 */
#include "game/voxel/VoxelParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/voxel/Volume.h"

namespace game {

using engine::Vector3;

namespace {
engine::Ref<VoxelParticleSystem> liveInstance;
}  // namespace

// `System` is not listed here; Start fills it from the component's own object.
void VoxelParticleSystem::Describe(engine::TypeBuilder<VoxelParticleSystem>& t) {
    t.Field("ParticleLifetime", &VoxelParticleSystem::ParticleLifetime)
        .Field("MaxBatchParticles", &VoxelParticleSystem::MaxBatchParticles)
        .Field("CollisionTag", &VoxelParticleSystem::CollisionTag)
        .Field("CollidePositiveX", &VoxelParticleSystem::CollidePositiveX)
        .Field("CollideNegativeX", &VoxelParticleSystem::CollideNegativeX)
        .Field("CollidePositiveY", &VoxelParticleSystem::CollidePositiveY)
        .Field("CollideNegativeY", &VoxelParticleSystem::CollideNegativeY)
        .Field("CollidePositiveZ", &VoxelParticleSystem::CollidePositiveZ)
        .Field("CollideNegativeZ", &VoxelParticleSystem::CollideNegativeZ)
        .Field("BounceMultiplier", &VoxelParticleSystem::BounceMultiplier);
}

VoxelParticleSystem* VoxelParticleSystem::Instance() { return liveInstance.Alive(); }

void VoxelParticleSystem::Start() {
    // A second emitter removes its whole game object, not just this component, and returns before
    // it can take over the slot.
    if (liveInstance && liveInstance.Alive() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    liveInstance = this;
    System = gameObject()->GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* system = System.Alive();
    if (!system) {
        engine::Log::Error("VoxelParticleSystem: no particle system on '" + gameObject()->name + "'", this);
        return;
    }
    // A negative maximum would become an enormous size once cast for the resize, so it is raised
    // to 0.
    const int count = std::max(system->main.maxParticles, 0);
    parts.resize(static_cast<std::size_t>(count));
    // Fill and clear once, so the system has its buffers before the first explosion.
    for (int n = 0; n < count; ++n) system->Emit(1);
    system->Clear();
}

void VoxelParticleSystem::SpawnBatch(const Batch& batch, const std::function<Vector3(const Vector3&)>& velocity) {
    const int size = static_cast<int>(batch.Voxels.size());
    // A negative setting falls back to 100, while 0 switches thinning off and spawns every voxel.
    const int limit = MaxBatchParticles < 0 ? 100 : MaxBatchParticles;
    // The stride spreads the particles over the whole batch: 300 voxels with a limit of 100 take
    // every third one. It is at least 1, since a stride of 0 would never end the loop below.
    int stride = limit == 0 ? 1 : std::max(size / limit, 1);
    const Volume* volume = batch.VoxelObject.get();
    // A batch without a volume has no voxel size to offer, so its particles get 0.1.
    const float voxelSize = volume ? volume->VoxelSize : 0.1f;
    for (int n = 0; n < size; n += stride) {
        const BatchVoxel& entry = batch.Voxels[n];
        // An empty `velocity` function is allowed and starts the particles at rest; calling it
        // unchecked would throw.
        SpawnSingle(entry.WorldPosition, entry.Voxel, voxelSize, velocity ? velocity(entry.WorldPosition) : Vector3::zero());
    }
}

void VoxelParticleSystem::SpawnSingle(const Vector3& position, const Voxel& voxel, float voxelSize, const Vector3& velocity) {
    engine::ParticleSystem* system = System.Alive();
    if (!system) return;
    engine::ParticleSystem::EmitParams params;
    params.SetPosition(position);
    params.SetVelocity(velocity);
    params.SetStartSize(voxelSize);
    params.SetStartLifetime(ParticleLifetime);
    params.SetStartColor(voxel.Color);
    system->Emit(params, 1);
}

void VoxelParticleSystem::Update() {
    engine::ParticleSystem* system = System.Alive();
    if (!system) return;
    // Only the first `live` entries of `parts` belong to this frame, which is why the loops stop
    // there and not at the vector's size.
    const int live = system->GetParticles(parts);
    const bool anyFlag = CollidePositiveX || CollideNegativeX || CollidePositiveY || CollideNegativeY ||
                         CollidePositiveZ || CollideNegativeZ;
    if (live <= 0 || !anyFlag) return;
    struct Probe {
        bool enabled;
        int axis;
        int sign;
    };
    // Each probe ties a flag to an axis (0 = X, 1 = Y, 2 = Z) and a direction, so one loop body
    // serves all six sides.
    const Probe probes[6] = {{CollideNegativeX, 0, -1}, {CollidePositiveX, 0, 1}, {CollideNegativeY, 1, -1},
                             {CollidePositiveY, 1, 1},  {CollideNegativeZ, 2, -1}, {CollidePositiveZ, 2, 1}};
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(CollisionTag)) {
        Volume* volume = object->GetComponent<Volume>();
        if (!volume) continue;
        for (int n = 0; n < live; ++n) {
            auto& particle = parts[n];
            const float size = particle.GetCurrentSize(*system);
            for (const Probe& probe : probes) {
                if (!probe.enabled) continue;
                const float component = particle.velocity[probe.axis];
                // A side counts only while the particle moves towards it. The negated comparisons
                // also skip a component that is zero or NaN.
                if (probe.sign < 0 ? !(component < 0) : !(component > 0)) continue;
                Vector3 point = particle.position;
                // Looks one particle size ahead along the axis, so the bounce comes before the
                // centre enters the voxel.
                point[probe.axis] += probe.sign * size;
                std::optional<Voxel> v = volume->GetVoxelAtWorldPosition(point);
                // Only the probed component changes: at -4 with a multiplier of 0.5 it becomes 2,
                // and the other two axes keep their speed.
                if (v && v->Active()) particle.velocity[probe.axis] = -particle.velocity[probe.axis] * BounceMultiplier;
            }
        }
    }
    system->SetParticles(parts, live);
}

}  // namespace game
