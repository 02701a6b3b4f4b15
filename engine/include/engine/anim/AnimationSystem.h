#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Engine.h"

namespace engine {

class Animation;
class Animator;
class TypeRegistry;

/// Updates animators and legacy animations on active objects once per frame after the updates
/// and routines (scaled time; animators in UnscaledTime mode take unscaled time), or once per
/// fixed step for those that animate physics.
class AnimationSystem : public EngineSystem {
public:
    static constexpr const char* Name = "animation";

    /// The current engine's system, added on first use.
    static AnimationSystem& Current();

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(Animation* animation);
    void Remove(Animation* animation);

    void FixedStep(float dt) override;
    void AfterUpdate(float dt) override;

private:
    void Run(float dt, bool fixedStep);
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Animation>> animations;
};

/// Adds the animation system to the engine (it is also added on first use).
void InstallAnimation(Engine& engine);
/// Registers Animator, Animation, the clip and controller assets (with their loaders) and the
/// StateMachineBehaviour base.
void RegisterAnimationTypes(TypeRegistry& registry);

}  // namespace engine
