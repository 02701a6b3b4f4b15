/*
 * Starts the audio source on the same object whenever this component is enabled, or logs an error
 * naming the object without one.
 */
#include "game/screens/PlayAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

void PlayAudio::OnEnable() {
    if (engine::AudioSource* source = gameObject()->GetComponent<engine::AudioSource>())
        source->Play();
    else
        engine::Log::Error("PlayAudio: no audio source on " + gameObject()->name, this);
}

}  // namespace game
