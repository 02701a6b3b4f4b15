#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/voxel/Voxel.h"

namespace game {

class Volume;

/// Makes a model grow in from nothing inside a sphere that widens by one voxel per step.
/// It records the model and switches itself off at once; it grows once something switches it on.
class Constructor : public engine::MonoBehaviour {
    VANTREL_TYPE(Constructor, engine::MonoBehaviour)

    engine::Ref<Volume> TessarakVolume;
    /// Seconds per step.
    float StepDelay = 0.1f;
    /// Sphere radius at the start and where it stops, model units.
    float StartRadius = 0.0f;
    float StopRadius = 1.0f;

    float radius = 0.0f;
    float currentTime = 0.0f;
    std::vector<Voxel> originalVoxels;

    static void Describe(engine::TypeBuilder<Constructor>& t);

private:
    void Start() override;
    void Update() override;
    void BuildStep();
};

}  // namespace game
