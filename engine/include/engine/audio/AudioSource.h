#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };
enum class AudioVelocityUpdateMode { Auto = 0, Fixed = 1, Dynamic = 2 };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::AudioRolloffMode, {0, "Logarithmic"}, {1, "Linear"}, {2, "Custom"})
VANTREL_ENUM_NAMES(engine::AudioVelocityUpdateMode, {0, "Auto"}, {1, "Fixed"}, {2, "Dynamic"})

namespace engine {

/// Plays clips. Headless no sound is made, but playback state is exact: the audio system advances
/// the play position each frame by scaled delta time times pitch; a source that does not loop
/// stops at the clip's end; while the listener is paused nothing advances (unless the source
/// ignores the pause). One-shots play beside the main clip and are logged in the audio system.
class AudioSource : public Behaviour {
    VANTREL_TYPE(AudioSource, Behaviour)

    Ref<AudioClip> clip;
    /// 0..1.
    float volume = 1.0f;
    /// Playback speed; also scales the advance of the play position.
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    /// Plays the clip whenever the source becomes enabled on an active object.
    bool playOnAwake = true;
    /// 0 = 2D, 1 = fully 3D.
    float spatialBlend = 0.0f;
    /// 0 (highest) .. 256.
    int priority = 128;
    /// -1 (left) .. 1 (right).
    float panStereo = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float dopplerLevel = 1.0f;
    /// Degrees.
    float spread = 0.0f;
    float reverbZoneMix = 1.0f;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;
    AudioVelocityUpdateMode velocityUpdateMode = AudioVelocityUpdateMode::Auto;

    static void Describe(TypeBuilder<AudioSource>& t);

    /// From the start (also when already playing or paused). Logged and ignored without a clip or
    /// on a disabled source.
    void Play();
    /// After `delay` seconds of (scaled) time.
    void Play(float delay) { PlayDelayed(delay); }
    void PlayDelayed(float delay);
    void Pause();
    void UnPause();
    /// Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    /// Plays a clip once on top of whatever plays, without touching `clip` or `time`.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);

    /// The main clip or a one-shot is sounding (waiting out a delay counts; paused does not).
    bool isPlaying() const;
    /// Play position in the main clip, seconds.
    float time() const { return playTime; }
    /// Clamped to the clip (logged when outside it).
    void SetTime(float seconds);
    int timeSamples() const;
    bool isPaused() const { return paused; }
    int oneShotsPlaying() const { return static_cast<int>(voices.size()); }

    /// A temporary object named "One shot audio" at `position` that plays the clip in 3D and is
    /// destroyed after the clip's length.
    static void PlayClipAtPoint(AudioClip* clip, const Vector3& position, float volume = 1.0f);

    /// Moves playback on by `dt` seconds (the audio system calls it).
    void Advance(float dt, bool listenerPaused);

private:
    void OnEnable() override;
    void OnDisable() override;
    bool CanPlay(const char* what) const;

    struct Voice {
        Ref<AudioClip> clip;
        float time;
    };
    bool playing = false;
    bool paused = false;
    float playTime = 0.0f;
    float delayLeft = 0.0f;
    std::vector<Voice> voices;
};

}  // namespace engine
