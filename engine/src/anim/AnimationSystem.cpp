#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/AssetStore.h"

namespace engine {

namespace detail {
Object* LoadAnimationClip(const std::string& name);
Object* LoadAnimatorController(const std::string& name);
}  // namespace detail

AnimationSystem& AnimationSystem::Current() {
    if (!Engine::HasCurrent()) {
        // Static settings read before any engine exists still need somewhere to live.
        static AnimationSystem detached;
        return detached;
    }
    Engine& e = Engine::Current();
    if (auto* s = e.System<AnimationSystem>(Name)) return *s;
    auto system = std::make_unique<AnimationSystem>();
    AnimationSystem* raw = system.get();
    e.AddSystem(Name, std::move(system));
    return *raw;
}

void InstallAnimation(Engine& engine) {
    if (!engine.FindSystem(AnimationSystem::Name))
        engine.AddSystem(AnimationSystem::Name, std::make_unique<AnimationSystem>());
}

namespace {
template <typename T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
    for (auto& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}
template <typename T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Ref<T>& r) { return !r.get() || r.get() == item; }),
               list.end());
}
}  // namespace

void AnimationSystem::Add(Animator* a) { AddUnique(animators, a); }
void AnimationSystem::Remove(Animator* a) { RemoveItem(animators, a); }
void AnimationSystem::Add(Animation* a) { AddUnique(animations, a); }
void AnimationSystem::Remove(Animation* a) { RemoveItem(animations, a); }

void AnimationSystem::FixedStep(float dt) { Run(dt, true); }
void AnimationSystem::AfterUpdate(float dt) { Run(dt, false); }

void AnimationSystem::Run(float dt, bool fixedStep) {
    float unscaled = Engine::Current().clock().unscaledDeltaTime;
    // Events and state behaviours may add, remove or destroy animated objects: walk snapshots.
    auto animatorsNow = animators;
    for (auto& ref : animatorsNow) {
        Animator* a = ref.Alive();
        if (!a || !a->IsActiveAndEnabled()) continue;
        bool physics = a->updateMode == AnimatorUpdateMode::AnimatePhysics;
        if (physics != fixedStep) continue;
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
