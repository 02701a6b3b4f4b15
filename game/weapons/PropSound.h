#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace game {

/// Plays the source's clip at a pitch drawn between `lowFactor` × the time scale and the time
/// scale, so that props sound slowed down in bullet time and never quite alike.
inline void PlayAtRandomPitch(engine::AudioSource& audio, float lowFactor) {
    float scale = engine::Time::timeScale();
    audio.pitch = engine::Random::Range(lowFactor * scale, scale);
    audio.Play();
}

}  // namespace game
