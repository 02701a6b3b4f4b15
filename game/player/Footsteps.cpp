/*
 * Picks and plays one step sound at each call of FootstepSfx. The walker's stance is looked at
 * first, then the ground tag in materialType, and the choice yields a clip list with its volume.
 * One clip of that list is played at the camera's position, or at this object's when Start found
 * no main camera.
 */
#include "game/player/Footsteps.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/player/FPSRigidBodyWalker.h"

namespace game {

void Footsteps::Start() {
    playerObj = gameObject();
    if (engine::Camera* cam = engine::Camera::main()) cameraTransform = cam->transform();
    FPSWalkerComponent = GetComponent<FPSRigidBodyWalker>();
}

// Leaves the clip and volume it used in footStepClip and volumeAmt; a call that returns before the
// pick keeps the previous ones.
void Footsteps::FootstepSfx() {
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    if (!walker) return;
    const Clips* clips = nullptr;
    float volume = 1.0f;
    // The order sets the priority: prone wins over climbing, and climbing over water. These three
    // come before the grounded test, so they sound even while the walker is off the ground.
    if (walker->prone) {
        clips = &proneSteps, volume = proneStepVol;
    } else if (walker->climbing) {
        clips = &climbSounds, volume = climbSoundVol;
    } else if (walker->inWater) {
        // Surface steps wait until 0.3 seconds after a landing. With landStartTime at 10.0, a call
        // at 10.2 is silent and one at 10.3 plays.
        clips = &waterSounds, volume = waterSoundVol;
    } else if (!walker->grounded || engine::Time::time() < walker->landStartTime + 0.3f) {
        return;
    } else if (materialType == "Wood") {
        clips = &woodSteps, volume = woodStepVol;
    } else if (materialType == "Metal") {
        clips = &metalSteps, volume = metalStepVol;
    } else if (materialType == "Stone") {
        clips = &stoneSteps, volume = stoneStepVol;
    } else {
        // Any other tag, the empty one included, falls back to dirt, so a new surface needs its
        // own branch above.
        clips = &dirtSteps, volume = dirtStepVol;
    }
    // A surface with no clips set stays silent, and the pick below needs at least one entry.
    if (clips->empty()) return;
    // One clip needs no draw, which leaves the shared random sequence to the shots.
    size_t pick = clips->size() == 1 ? 0 : static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips->size())));
    footStepClip = (*clips)[pick];
    volumeAmt = volume;
    if (engine::AudioClip* clip = footStepClip.Alive()) {
        engine::Transform* at = cameraTransform ? cameraTransform.Alive() : transform();
        engine::AudioSource::PlayClipAtPoint(clip, at->position(), volumeAmt);
    }
}

void Footsteps::Describe(engine::TypeBuilder<Footsteps>& t) {
    t.Field("dirtSteps", &Footsteps::dirtSteps)
        .Field("woodSteps", &Footsteps::woodSteps)
        .Field("metalSteps", &Footsteps::metalSteps)
        .Field("stoneSteps", &Footsteps::stoneSteps)
        .Field("waterSounds", &Footsteps::waterSounds)
        .Field("climbSounds", &Footsteps::climbSounds)
        .Field("proneSteps", &Footsteps::proneSteps)
        .Field("dirtStepVol", &Footsteps::dirtStepVol)
        .Field("woodStepVol", &Footsteps::woodStepVol)
        .Field("metalStepVol", &Footsteps::metalStepVol)
        .Field("stoneStepVol", &Footsteps::stoneStepVol)
        .Field("waterSoundVol", &Footsteps::waterSoundVol)
        .Field("climbSoundVol", &Footsteps::climbSoundVol)
        .Field("proneStepVol", &Footsteps::proneStepVol)
        .Field("dirtLand", &Footsteps::dirtLand)
        .Field("metalLand", &Footsteps::metalLand)
        .Field("woodLand", &Footsteps::woodLand)
        .Field("waterLand", &Footsteps::waterLand)
        .Field("stoneLand", &Footsteps::stoneLand)
        .Method("FootstepSfx", &Footsteps::FootstepSfx);
}

}  // namespace game
