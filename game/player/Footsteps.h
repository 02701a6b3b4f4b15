#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class FPSRigidBodyWalker;

/// Footstep and landing sounds by surface. The walker writes the ground's tag and reads the
/// landing clips; the vertical head bob asks for one step per cycle.
class Footsteps : public engine::MonoBehaviour {
    VANTREL_TYPE(Footsteps, engine::MonoBehaviour)

    using Clips = std::vector<engine::Ref<engine::AudioClip>>;

    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::Transform> cameraTransform;
    /// Tag of the ground, written by the walker.
    std::string materialType;
    float volumeAmt = 1.0f;
    engine::Ref<engine::AudioClip> footStepClip;
    Clips dirtSteps, woodSteps, metalSteps, stoneSteps, waterSounds, climbSounds, proneSteps;
    float dirtStepVol = 1.0f, woodStepVol = 1.0f, metalStepVol = 1.0f, stoneStepVol = 1.0f;
    float waterSoundVol = 1.0f, climbSoundVol = 1.0f, proneStepVol = 1.0f;
    engine::Ref<engine::AudioClip> dirtLand, metalLand, woodLand, waterLand, stoneLand;

    /// One step sound for the current surface and stance.
    void FootstepSfx();

    static void Describe(engine::TypeBuilder<Footsteps>& t);

private:
    void Start() override;
};

}  // namespace game
