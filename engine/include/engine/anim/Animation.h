#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::PlayMode, {0, "StopSameLayer"}, {4, "StopAll"})

namespace engine {

/// Plays named clips directly (no state machine). The animation system advances the playing
/// states once per frame after the updates, in scaled time, fires their events and writes the
/// blended pose. Each state plays by its wrap mode: Once stops at the end (after writing the last
/// frame) and rewinds, Loop and PingPong repeat, ClampForever holds the last frame and keeps
/// playing.
class Animation : public Behaviour {
    VANTREL_TYPE(Animation, Behaviour)

    /// The default clip, played by Play() and on enable with playAutomatically.
    Ref<AnimationClip> clip;
    /// Every clip this component can play, by its name.
    std::vector<Ref<AnimationClip>> clips;
    bool playAutomatically = true;
    /// For states (and clips) whose mode is Default; Default here means Once.
    WrapMode wrapMode = WrapMode::Default;
    /// Advance in fixed steps instead of once per frame.
    bool animatePhysics = false;

    Animation();
    ~Animation() override;
    static void Describe(TypeBuilder<Animation>& t);

    /// Plays the default clip.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    /// Starts the state at full weight and stops the others of its layer (or all). A state that
    /// is already playing keeps its time. Unknown names log an error and return false.
    bool Play(const std::string& name, PlayMode mode = PlayMode::StopSameLayer);
    /// Fades the state in over `fadeLength` seconds while the others of its layer (or all) fade
    /// out and stop; afterwards the target plays alone.
    void CrossFade(const std::string& name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    /// Fades one state towards `targetWeight` without touching the others.
    void Blend(const std::string& name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    /// Stops and rewinds.
    void Stop(const std::string& name);
    void Stop();
    /// Back to the start, without stopping.
    void Rewind(const std::string& name);
    void Rewind();
    bool IsPlaying(const std::string& name) const;
    /// Anything playing.
    bool isPlaying() const;
    /// Writes the current pose now.
    void Sample();

    /// The state of that name, or nullptr (no error: this is also the exists test).
    AnimationState* operator[](const std::string& name) const { return GetState(name); }
    AnimationState* GetState(const std::string& name) const;
    const std::vector<std::unique_ptr<AnimationState>>& States() const;
    AnimationClip* GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(states.size()); }
    /// Adds (or replaces) a state playing `clip` under `newName` (the clip's name when empty).
    void AddClip(AnimationClip* clip, const std::string& newName = std::string());
    void RemoveClip(const std::string& name);

    /// Advances by `dt` seconds (the animation system calls it).
    void Tick(float dt);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// States are made from the clip fields on first need (also before Awake, for an object that
    /// has not been active yet).
    void EnsureStates() const;
    WrapMode EffectiveMode(const AnimationState& s) const;
    /// Clip time at which a state samples (wrapped or clamped by its mode).
    float SampleTime(const AnimationState& s) const;
    void StopState(AnimationState& s);
    void ApplyPose();
    AnimationState* FindOrLog(const std::string& name, const char* what) const;

    mutable std::vector<std::unique_ptr<AnimationState>> states;
    mutable bool built = false;
    // Removed during a tick (from an event handler): kept until the tick is over.
    std::vector<std::unique_ptr<AnimationState>> retired;
};

}  // namespace engine
