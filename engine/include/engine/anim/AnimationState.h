#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

namespace anim_detail {
struct Binding;
}

enum class AnimationBlendMode { Blend = 0, Additive = 1 };

/// Playback of one clip inside an Animation component.
class AnimationState {
public:
    AnimationState(std::string name, AnimationClip* clip);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    std::string name;
    /// Seconds since the start; keeps growing while a looping state plays.
    float time = 0.0f;
    float speed = 1.0f;
    /// Share of the pose, 0..1 (cross-fades move it).
    float weight = 0.0f;
    /// Playing.
    bool enabled = false;
    /// Higher layers are applied over lower ones.
    int layer = 0;
    /// Default takes the Animation component's mode.
    WrapMode wrapMode = WrapMode::Default;
    AnimationBlendMode blendMode = AnimationBlendMode::Blend;

    AnimationClip* clip() const { return clipRef.Alive(); }
    float length() const;
    /// time / length (0 for an empty clip).
    float normalizedTime() const;
    void SetNormalizedTime(float t);
    /// speed / length.
    float normalizedSpeed() const;
    void SetNormalizedSpeed(float s);

private:
    friend class Animation;
    Ref<AnimationClip> clipRef;
    float targetWeight = 0.0f;
    float fadeRate = 0.0f;  // weight change per second while fading
    bool stopWhenFaded = false;
    bool fresh = true;  // an event at the very start still fires
    std::vector<anim_detail::Binding> bindings;
};

}  // namespace engine
