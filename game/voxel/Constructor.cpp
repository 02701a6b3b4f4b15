/*
 * Takes a model apart in memory and puts it back voxel by voxel from the effect's position
 * outwards. Start saves the active voxels, blanks the frame and switches the object off. Once it
 * is on again, Update lets BuildUpEffect::Advance widen radius and call BuildStep, which restores
 * what the sphere has reached.
 */
#include "game/voxel/Constructor.h"

#include "engine/scene/GameObject.h"
#include "game/voxel/BuildUpEffect.h"
#include "game/voxel/Frame.h"
#include "game/voxel/Volume.h"

namespace game {

using engine::Vector3;

void Constructor::Describe(engine::TypeBuilder<Constructor>& t) {
    t.Field("TessarakVolume", &Constructor::TessarakVolume)
        .Field("StepDelay", &Constructor::StepDelay)
        .Field("StartRadius", &Constructor::StartRadius)
        .Field("StopRadius", &Constructor::StopRadius);
}

void Constructor::Start() {
    Volume* target = TessarakVolume.Alive();
    // Without a target the object stays on, and Update does nothing while the reference is empty.
    if (!target) return;
    Frame* frame = target->GetCurrentFrame();
    if (frame) {
        const std::size_t count = frame->Voxels.size();
        // Kept at the same length and order as frame->Voxels, because BuildStep uses one index for
        // both.
        originalVoxels.assign(count, Voxel());
        for (std::size_t n = 0; n < count; ++n)
            if (frame->Voxels[n].Active()) originalVoxels[n] = frame->Voxels[n];
        frame->Voxels.assign(count, Voxel());
        frame->UpdateAllChunks();
    }
    radius = StartRadius;
    gameObject()->SetActive(false);
}

void Constructor::Update() {
    if (Volume* target = TessarakVolume.Alive())
        BuildUpEffect::Advance(*this, *target, StepDelay, StopRadius, currentTime, radius, [this] { BuildStep(); });
}

void Constructor::BuildStep() {
    Volume* target = TessarakVolume.Alive();
    // A frame of another size, for example after the volume switched frames, no longer matches the
    // saved copy and is left alone.
    if (Frame* frame = target->GetCurrentFrame(); frame && frame->Voxels.size() == originalVoxels.size()) {
        const BuildUpEffect::Geometry g = BuildUpEffect::GeometryFor(*target, *transform());
        const Vector3 centre = transform()->position();
        std::size_t n = 0;
        for (int z = 0; z < frame->ZSize; ++z)
            for (int y = 0; y < frame->YSize; ++y)
                for (int x = 0; x < frame->XSize; ++x, ++n) {
                    if (n >= originalVoxels.size()) break;
                    // Cells restored by earlier steps are skipped, so a step touches just the
                    // newly reached shell.
                    if (frame->Voxels[n].Active() || !originalVoxels[n].Active()) continue;
                    if (Vector3::Distance(g.Centre(x, y, z), centre) > radius) continue;
                    frame->Voxels[n] = originalVoxels[n];
                    frame->SetChunkAtVoxelPositionDirty(x, y, z);
                }
        // Called once after the loop, so a chunk that regained many voxels is submitted a single
        // time per step.
        frame->UpdateChunks(false);
    }
}

}  // namespace game
