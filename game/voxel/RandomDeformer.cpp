/*
 * Changes a batch of randomly placed, randomly coloured voxels in the volume on the same object
 * each time a timer runs out. Start finds the volume, and Update does nothing, not even count
 * time, while there is none. The writes go through the volume to its current frame.
 */
#include "game/voxel/RandomDeformer.h"

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/voxel/Volume.h"

namespace game {

namespace {

/// A random integer in [lo, hi); an empty range gives lo.
int Pick(int lo, int hi) { return hi - lo <= 0 ? lo : engine::Random::Range(lo, hi); }

}  // namespace

void RandomDeformer::Describe(engine::TypeBuilder<RandomDeformer>& t) {
    t.Field("ConstrainBox", &RandomDeformer::ConstrainBox)
        .Field("ConstrainToBox", &RandomDeformer::ConstrainToBox)
        .Field("AddVoxels", &RandomDeformer::AddVoxels)
        .Field("Interval", &RandomDeformer::Interval)
        .Field("NumVoxels", &RandomDeformer::NumVoxels);
}

void RandomDeformer::Start() { voxelObject = gameObject()->GetComponent<Volume>(); }

void RandomDeformer::Update() {
    Volume* volume = voxelObject.Alive();
    if (!volume) return;
    currentTime += engine::Time::deltaTime();
    // The timer restarts from zero, so time past the interval is dropped and at most one batch
    // runs per update. An interval of zero or less gives a batch every update.
    if (currentTime < Interval) return;
    currentTime = 0.0f;
    for (int n = 0; n < NumVoxels; ++n) {
        int x, y, z;
        if (ConstrainToBox) {
            // Corners 2 and 5 give 2, 3 or 4. The box is not clamped to the volume here.
            x = Pick(ConstrainBox.BottomLeftFront.X, ConstrainBox.TopRightBack.X);
            y = Pick(ConstrainBox.BottomLeftFront.Y, ConstrainBox.TopRightBack.Y);
            z = Pick(ConstrainBox.BottomLeftFront.Z, ConstrainBox.TopRightBack.Z);
        } else {
            x = Pick(0, volume->XSize);
            y = Pick(0, volume->YSize);
            z = Pick(0, volume->ZSize);
        }
        auto channel = [] { return static_cast<std::uint8_t>(engine::Random::Range(0.0f, 1.0f) * 255.0f); };
        std::uint8_t r = channel(), g = channel(), b = channel();
        // Positions may repeat within a batch, so fewer than NumVoxels cells may change.
        volume->SetVoxelAtArrayPosition(x, y, z, Voxel(AddVoxels ? VoxelState::Active : VoxelState::Hidden, 0,
                                                        engine::Color32(r, g, b, 255)));
    }
}

}  // namespace game
