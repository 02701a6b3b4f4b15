#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class Volume;

/// Breaks a model apart inside a sphere that widens by one voxel per step, optionally sending the
/// removed voxels as particles toward the effect's position. Switches itself off at its first step.
class Destructor : public engine::MonoBehaviour {
    VANTREL_TYPE(Destructor, engine::MonoBehaviour)

    engine::Ref<Volume> TessarakVolume;
    /// Seconds per step.
    float StepDelay = 0.1f;
    /// Model units.
    float StartRadius = 0.0f;
    float StopRadius = 1.0f;
    bool CreateParticles = false;

    float radius = 0.0f;
    float currentTime = 0.0f;
    /// Destruct steps run so far.
    int steps = 0;

    static void Describe(engine::TypeBuilder<Destructor>& t);

private:
    void Start() override;
    void Update() override;
    void DestructStep();
};

}  // namespace game
