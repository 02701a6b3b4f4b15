/*
 * Hides a model's voxels from the effect's position outwards and can turn them into particles.
 * Start sets the first radius and switches the object off. After reactivation, Update has
 * BuildUpEffect::Advance drive DestructStep, which gathers the reached voxels in a Batch, hides
 * them, remeshes and then spawns the particles.
 */
#include "game/voxel/Destructor.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "game/voxel/BuildUpEffect.h"
#include "game/voxel/Frame.h"
#include "game/voxel/Volume.h"
#include "game/voxel/VoxelParticleSystem.h"

namespace game {

using engine::Vector3;

void Destructor::Describe(engine::TypeBuilder<Destructor>& t) {
    t.Field("TessarakVolume", &Destructor::TessarakVolume)
        .Field("StepDelay", &Destructor::StepDelay)
        .Field("StartRadius", &Destructor::StartRadius)
        .Field("StopRadius", &Destructor::StopRadius)
        .Field("CreateParticles", &Destructor::CreateParticles);
}

void Destructor::Start() {
    radius = StartRadius;
    gameObject()->SetActive(false);
}

void Destructor::Update() {
    if (Volume* target = TessarakVolume.Alive())
        BuildUpEffect::Advance(*this, *target, StepDelay, StopRadius, currentTime, radius, [this] { DestructStep(); });
}

void Destructor::DestructStep() {
    Volume* target = TessarakVolume.Alive();
    Frame* frame = target ? target->GetCurrentFrame() : nullptr;
    if (!frame) return;
    ++steps;
    Batch batch(target);
    const engine::Color tint = target->Tint();
    const BuildUpEffect::Geometry g = BuildUpEffect::GeometryFor(*target, *transform());
    const Vector3 centre = transform()->position();
    for (int x = 0; x < frame->XSize; ++x)
        for (int y = 0; y < frame->YSize; ++y)
            for (int z = 0; z < frame->ZSize; ++z) {
                std::optional<Voxel> v = frame->GetVoxelAtArrayPosition(x, y, z);
                if (!v || !v->Active()) continue;
                const Vector3 world = g.Centre(x, y, z);
                if (Vector3::Distance(world, centre) > radius) continue;
                Voxel removed = *v;
                // The volume's tint is worked into the batch's copy, so the particle matches the
                // shown colour while the stored voxel keeps its own.
                removed.Color = Volume::TintedColor(v->Color, tint);
                batch.Add(removed, x, y, z, world);
                // Hidden rather than Inactive, so that Frame::Rebuild can bring the voxel back.
                // The call also queues the chunk and any neighbour that shares the face.
                frame->SetVoxelStateAtArrayPosition(x, y, z, VoxelState::Hidden);
            }
    frame->UpdateChunks(false);
    VoxelParticleSystem* particles = VoxelParticleSystem::Instance();
    // The velocity points from the particle to the centre and grows with distance: from (3, 0, 0)
    // with the centre at zero it is about (-3, 0, 0), shifted by up to one unit.
    if (CreateParticles && !batch.Voxels.empty() && particles)
        particles->SpawnBatch(batch, [centre](const Vector3& p) { return centre - (p + engine::Random::insideUnitSphere()); });
    // Comes last because SpawnBatch still reads the batch.
    batch.Dispose();
}

}  // namespace game
