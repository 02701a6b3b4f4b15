#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/voxel/Voxel.h"

namespace game {

class Volume;

/// Adds (or hides) random voxels of its volume at an interval.
class RandomDeformer : public engine::MonoBehaviour {
    VANTREL_TYPE(RandomDeformer, engine::MonoBehaviour)

    /// Positions are picked in [first corner, far corner) per axis when ConstrainToBox.
    TessarakBox ConstrainBox;
    bool ConstrainToBox = false;
    /// Active voxels when true, hidden ones otherwise.
    bool AddVoxels = true;
    /// Seconds between changes.
    float Interval = 1.0f;
    int NumVoxels = 1;

    static void Describe(engine::TypeBuilder<RandomDeformer>& t);

private:
    void Start() override;
    void Update() override;

    engine::Ref<Volume> voxelObject;
    float currentTime = 0.0f;
};

}  // namespace game
