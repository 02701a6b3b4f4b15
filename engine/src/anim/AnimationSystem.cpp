/*
 * Steps the Animators and Animations that added themselves on enable, once per fixed step and once
 * after Update. A component is stepped in just one of these passes, chosen by its physics setting,
 * and Animators go before Animations. The types and asset loaders for animation are registered
 * here as well.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/AssetStore.h"

#include "engine/core/RefList.h"

namespace engine {

namespace detail {
// Declared here without a header, so the signature and namespace must match the definition or
// linking fails.
Object* LoadAnimationClip(const std::string& name);
Object* LoadAnimatorController(const std::string& name);
}  // namespace detail

AnimationSystem& AnimationSystem::Current() { return Engine::CurrentSystem<AnimationSystem>(Name); }

void InstallAnimation(Engine& engine) {
    // A repeated call keeps the existing system, along with the components already registered in
    // it.
    if (!engine.FindSystem(AnimationSystem::Name))
        engine.AddSystem(AnimationSystem::Name, std::make_unique<AnimationSystem>());
}


void AnimationSystem::Add(Animator* a) { AddUniqueRef(animators, a); }
void AnimationSystem::Remove(Animator* a) { RemoveRef(animators, a); }
void AnimationSystem::Add(Animation* a) { AddUniqueRef(animations, a); }
void AnimationSystem::Remove(Animation* a) { RemoveRef(animations, a); }

void AnimationSystem::FixedStep(float dt) { Run(dt, true); }
void AnimationSystem::AfterUpdate(float dt) { Run(dt, false); }

void AnimationSystem::Run(float dt, bool fixedStep) {
    float unscaled = Engine::Current().clock().unscaledDeltaTime;
    // Events and state behaviours may add, remove or destroy animated objects: walk snapshots.
    auto animatorsNow = animators;
    for (auto& ref : animatorsNow) {
        Animator* a = ref.Alive();
        // An earlier component in this pass may have destroyed or disabled this one. Components
        // added during the pass are not in the snapshot and wait for the next.
        if (!a || !a->IsActiveAndEnabled()) continue;
        bool physics = a->updateMode == AnimatorUpdateMode::AnimatePhysics;
        if (physics != fixedStep) continue;
        // Animators on unscaled time are stepped in the pass after Update, with the clock's
        // unscaled delta in place of dt.
        a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
    }
    auto animationsNow = animations;
    for (auto& ref : animationsNow) {
        Animation* a = ref.Alive();
        if (!a || !a->IsActiveAndEnabled() || a->animatePhysics != fixedStep) continue;
        a->Tick(dt);
    }
}

void RegisterAnimationTypes(TypeRegistry& registry) {
    registry.Register<AnimationClip>();
    registry.Register<AnimatorController>();
    registry.Register<StateMachineBehaviour>();
    registry.Register<Animator>();
    registry.Register<Animation>();
    AssetStore::RegisterLoader(AnimationClip::StaticType(), detail::LoadAnimationClip);
    AssetStore::RegisterLoader(AnimatorController::StaticType(), detail::LoadAnimatorController);
}

}  // namespace engine
