#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace engine {

/// The ears of the scene (usually on the main camera). The volume and pause are global.
class AudioListener : public Behaviour {
    VANTREL_TYPE(AudioListener, Behaviour)

    AudioVelocityUpdateMode velocityUpdateMode = AudioVelocityUpdateMode::Auto;

    static void Describe(TypeBuilder<AudioListener>& t) {
        t.Field("velocityUpdateMode", &AudioListener::velocityUpdateMode);
    }

    /// Master volume 0..1 (values outside are clamped).
    static float volume();
    static void SetVolume(float v);
    /// While paused, sources do not advance (except those ignoring the listener pause).
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
