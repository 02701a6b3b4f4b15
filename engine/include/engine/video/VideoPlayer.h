#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/video/VideoClip.h"

namespace engine {

class AudioSource;
class TypeRegistry;

/// Plays a video clip. Headless nothing is shown, but the play position is exact: the video
/// system advances it each frame by scaled delta time. At the clip's end loopPointReached is
/// raised; a looping player then starts over, any other stops there.
class VideoPlayer : public Behaviour {
    VANTREL_TYPE(VideoPlayer, Behaviour)

    Ref<VideoClip> clip;
    /// Plays the clip whenever the player becomes enabled on an active object.
    bool playOnAwake = true;
    bool isLooping = false;
    /// Raised with this player each time playback reaches the clip's end.
    Delegate<VideoPlayer*> loopPointReached;

    static void Describe(TypeBuilder<VideoPlayer>& t);

    /// From where it was paused, else from the start. Logged and ignored without a clip or on a
    /// disabled player.
    void Play();
    void Pause();
    /// Back to the start, not playing.
    void Stop();
    bool isPlaying() const { return playing; }
    bool isPaused() const { return paused; }
    /// Play position, seconds.
    double time() const { return playTime; }
    /// Clamped to the clip.
    void SetTime(double seconds);

    /// Where the clip's audio track goes (track 0 is the usual one). Headless it is only kept.
    void SetTargetAudioSource(int track, AudioSource* source);
    AudioSource* GetTargetAudioSource(int track) const;

    /// Called by the video system once per frame.
    void Advance(float dt);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool playing = false;
    bool paused = false;
    double playTime = 0.0;
    std::vector<Ref<AudioSource>> audioTargets;
};

/// Advances every playing video player once per frame, after the updates and routines.
class VideoSystem : public EngineSystem {
public:
    static constexpr const char* Name = "video";
    static VideoSystem& Current();

    void Add(VideoPlayer* player);
    void Remove(VideoPlayer* player);
    void AfterUpdate(float dt) override;

private:
    std::vector<Ref<VideoPlayer>> players;
};

void InstallVideo(Engine& engine);
void RegisterVideoTypes(TypeRegistry& registry);

}  // namespace engine
