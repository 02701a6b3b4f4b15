/*
 * Holds the engine's scenes, drives each frame and moves components and objects through their
 * life. Step advances the clocks, runs the fixed steps that the accumulated time covers, then
 * updates, routines, late updates, rendering and GUI in a set order. Component state changes
 * funnel through RefreshEnabled. Destruction has two stages: objects are marked and queued, and a
 * flush deals with the queue at the end of the frame, on scene unload or at once for DestroyNow.
 * Engines nest: a new one becomes current and its destructor restores the one before.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Scene.h"
#include "scene/EngineImpl.h"

namespace engine {

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine() : impl(std::make_unique<Impl>(*this)) {
    impl->previous = currentEngine;
    currentEngine = this;
    persistentScene = &CreateScene("DontDestroyOnLoad", -1);
    activeScene = &CreateScene("Untitled", -1);
}

Engine::~Engine() {
    if (currentEngine == this) Quit();
    // Scenes release their objects while this engine is still current (destructors look it up).
    impl->shuttingDown = true;
    for (auto& s : scenes) {
        for (auto& sys : impl->systems) sys.second->SceneUnloading(*s);
    }
    // Suspended routines still own their frames; release them while their objects exist.
    impl->routines.ReleaseAll();
    // Scenes go before systems, so a destructor that looks up a system still finds it registered.
    scenes.clear();
    impl->systems.clear();
    currentEngine = impl->previous;
}

// Dereferences without a test, so code that may run outside an engine's lifetime must ask
// HasCurrent first.
Engine& Engine::Current() { return *currentEngine; }
bool Engine::HasCurrent() { return currentEngine != nullptr; }

Scene& Engine::ActiveScene() { return *activeScene; }
void Engine::SetActiveScene(Scene& scene) { activeScene = &scene; }
Scene& Engine::PersistentScene() { return *persistentScene; }

Scene& Engine::CreateScene(const std::string& name, int buildIndex) {
    scenes.push_back(std::make_unique<Scene>(name, buildIndex));
    return *scenes.back();
}

Scene* Engine::FindScene(const std::string& name) const {
    for (auto& s : scenes)
        if (s->name() == name && s.get() != persistentScene) return s.get();
    return nullptr;
}

void Engine::ResetLevelClock() { clockState.levelLoadTime = clockState.time; }

void Engine::UnloadScene(Scene& scene) {
    if (&scene == persistentScene) return;
    for (GameObject* g : scene.GetRootGameObjects()) MarkDestroyed(g, 0);
    impl->FlushDestroyed();
    for (auto& sys : impl->systems) sys.second->SceneUnloading(scene);
    impl->DropRoutinesOf(scene);
    scene.loaded = false;
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == scenes.end()) return;
    // Taken out of the list but kept alive until the end, so the purge and the choice of a new
    // active scene run while it still exists.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes.erase(it);
    impl->PurgeDispatch();
    if (activeScene == &scene) {
        activeScene = nullptr;
        // There is no break, so the last remaining ordinary scene wins: with A and B left, B
        // becomes active.
        for (auto& s : scenes)
            if (s.get() != persistentScene) activeScene = s.get();
        if (!activeScene) activeScene = &CreateScene("Untitled", -1);
    }
    owned.reset();
}

void Engine::AddSystem(std::string name, std::unique_ptr<EngineSystem> system) {
    for (auto& s : impl->systems)
        if (s.first == name) {
            // Replacing in place keeps the system's position, and with it its turn in the frame
            // loops.
            s.second = std::move(system);
            return;
        }
    impl->systems.emplace_back(std::move(name), std::move(system));
}

EngineSystem* Engine::FindSystem(const std::string& name) const {
    for (auto& s : impl->systems)
        if (s.first == name) return s.second.get();
    return nullptr;
}

Object* Engine::FindByInstanceId(int id) const {
    auto it = impl->instances.find(id);
    return it == impl->instances.end() ? nullptr : it->second;
}
void Engine::TrackInstance(Object* object) { impl->instances[object->GetInstanceID()] = object; }
void Engine::UntrackInstance(Object* object) { impl->instances.erase(object->GetInstanceID()); }

void Engine::RegisterComponent(Component* c) {
    c->order = c->GetType().ExecutionOrder();
    if (c->ReceivesFrameCallbacks()) impl->pendingDispatch.push_back(c);
}

void Engine::AwakeComponent(Component* c) { RefreshEnabled(c); }

void Engine::AwakeObjects(const std::vector<GameObject*>& objects) {
    for (GameObject* g : objects) {
        if (!Object::IsAlive(g)) continue;
        // Components may be added during Awake: index over a count taken first.
        size_t n = g->components.size();
        // Both bounds matter: n leaves out components added by an Awake, and the current size
        // stops the loop if the list shrank meanwhile.
        for (size_t i = 0; i < n && i < g->components.size(); ++i) {
            Component* c = g->components[i].get();
            if (!c->IsDestroyed()) RefreshEnabled(c);
        }
    }
}

// Compares what the component should be with what it was last told and fires only the missing
// callback, so repeated calls do no harm. A disabled component on an active object gets Awake but
// no OnEnable; on an inactive object it gets neither.
void Engine::RefreshEnabled(Component* c) {
    if (!c || c->IsDestroyed() || !c->owner || c->owner->isTemplate) return;
    GameObject* g = c->owner;
    if (!c->awoken && g->activeInHierarchy()) {
        // Set before the call, so an Awake that leads back here, for example through SetEnabled,
        // does not run twice.
        c->awoken = true;
        impl->Observe(c, "Awake");
        c->Awake();
        if (c->IsDestroyed()) return;
    }
    if (!c->awoken) return;
    bool should = c->IsActiveAndEnabled();
    if (should != c->enableCalled && c->ReceivesFrameCallbacks()) impl->StateChanged();
    if (should && !c->enableCalled) {
        c->enableCalled = true;
        if (c->ReceivesFrameCallbacks() && !c->started) impl->AddPendingStart(c);
        c->OnEnable();
    } else if (!should && c->enableCalled) {
        c->enableCalled = false;
        c->OnDisable();
    }
}

void Engine::ObjectActivationChanged(GameObject* object) {
    std::vector<Ref<GameObject>> subtree;
    auto collect = [&](const GameObject* g) {
        subtree.emplace_back(const_cast<GameObject*>(g));
        return true;
    };
    object->VisitRec(true, collect);
    // The subtree was gathered first and is held by Ref, because the callbacks below may destroy
    // objects or change the hierarchy.
    for (auto& ref : subtree) {
        GameObject* g = ref.Alive();
        if (!g) continue;
        bool activeNow = g->activeInHierarchy();
        size_t n = g->components.size();
        for (size_t i = 0; i < n && i < g->components.size(); ++i) {
            Component* c = g->components[i].get();
            if (c->IsDestroyed()) continue;
            // Routines stop when the object goes inactive, before OnDisable runs. Merely disabling
            // a component does not pass through here and leaves them running.
            if (!activeNow)
                if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) StopRoutines(mb, nullptr);
            RefreshEnabled(c);
        }
    }
}

void Engine::MarkDestroyed(Object* object, float delay) {
    if (!object || object->IsDestroyed()) return;
    // The deadline is in scaled time, so a zero time scale holds it off: a delay of 2 asked for at
    // time 5 falls due at 7.
    if (delay > 0.0f) {
        impl->delayedDestroys.push_back({Ref<Object>(object), clockState.time + delay});
        return;
    }
    impl->MarkDestroyedTree(object);
    impl->destroyQueue.emplace_back(object);
}

void Engine::DestroyNow(Object* object) {
    if (!object) return;
    if (!object->IsDestroyed()) {
        impl->MarkDestroyedTree(object);
        impl->destroyQueue.emplace_back(object);
    }
    impl->FlushDestroyed();
}

void Engine::KeepAcrossLoads(GameObject* object) {
    // Works from the root, so a call on a child moves the whole tree it belongs to.
    GameObject* root = object->transform()->root()->gameObject();
    Scene* from = root->scene();
    if (!from || from == persistentScene) return;
    std::vector<GameObject*> subtree;
    auto collect = [&](const GameObject* g) {
        subtree.push_back(const_cast<GameObject*>(g));
        return true;
    };
    root->VisitRec(true, collect);
    for (GameObject* g : subtree)
        if (auto owned = from->Release(g)) persistentScene->Adopt(std::move(owned));
}

// True means the method was found, not that it ran: an argument that cannot be converted is logged
// and the call is dropped.
bool Engine::CallMethod(Object& target, const std::string& method, const Value& arg, Value* result) {
    const MethodInfo* m = target.GetType().FindMethod(TypeInfo::MethodName(method));
    if (!m) return false;
    InvokeMethod(target, *m, method, arg, result);
    return true;
}

void Engine::InvokeMethod(Object& target, const MethodInfo& m, const std::string& method, const Value& arg,
                          Value* result) {
    // Cleared first, so a refused call, or a method without a value-returning form, leaves an
    // empty result and not an old one.
    if (result) *result = Value();
    if (m.argument != ValueKind::None && !arg.IsNone() && !arg.ConvertibleTo(m.argument)) {
        Log::Error("Method " + method + " on " + target.GetType().Name() + " cannot take that argument", &target);
        return;
    }
    if (result && m.call)
        *result = m.call(target, arg);
    else
        m.invoke(target, arg);
}

void Engine::Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::Step(float unscaledDt) {
    Clock& c = clockState;
    if (unscaledDt < 0) unscaledDt = 0;
    c.unscaledDeltaTime = unscaledDt;
    c.unscaledTime += unscaledDt;
    // The cap touches game time only. With a maximum of 0.1 and a time scale of 0.5, a frame of
    // 0.3 adds 0.3 to unscaledTime but 0.05 to time.
    float capped = std::min(unscaledDt, c.maximumDeltaTime);
    c.deltaTime = capped * c.timeScale;
    // The first frame seeds the average; later ones move it a fifth of the way, so 0.02 followed
    // by a frame of 0.03 gives 0.022.
    c.smoothDeltaTime = c.frameCount == 0 ? c.deltaTime : c.smoothDeltaTime + (c.deltaTime - c.smoothDeltaTime) * 0.2f;
    c.time += c.deltaTime;
    ++c.frameCount;

    c.accumulator += c.deltaTime;
    // Float noise must not lose a step when the frame time is an exact multiple of the step.
    while (c.accumulator + 1e-7 >= c.fixedDeltaTime && c.fixedDeltaTime > 0) {
        // With a fixed step of 0.02 and 0.05 accumulated, two steps run and 0.01 is carried to the
        // next frame. A step of zero or less runs none, as the loop could not end.
        c.accumulator -= c.fixedDeltaTime;
        c.fixedTime += c.fixedDeltaTime;
        c.inFixedStep = true;
        impl->Phase(FramePhase::Start);
        impl->RunStarts();
        impl->Phase(FramePhase::FixedUpdate);
        impl->Dispatch(0, [](Component* comp) { comp->FixedUpdate(); });
        impl->Phase(FramePhase::PhysicsStep);
        // Indexed because a callback may add a system, and growing the list would invalidate
        // iterators.
        for (size_t i = 0; i < impl->systems.size(); ++i) impl->systems[i].second->FixedStep(c.fixedDeltaTime);
        impl->Phase(FramePhase::FixedRoutines);
        impl->routines.ResumeDue(RoutineScheduler::Pass::Fixed);
        c.inFixedStep = false;
    }
    // The tolerance above can let a step run a hair early and leave a tiny negative remainder.
    if (c.accumulator < 0) c.accumulator = 0;

    impl->Phase(FramePhase::BeforeUpdate);
    for (size_t i = 0; i < impl->systems.size(); ++i) impl->systems[i].second->BeforeUpdate(c.unscaledDeltaTime);
    impl->Phase(FramePhase::Start);
    impl->RunStarts();
    impl->Phase(FramePhase::Update);
    impl->Dispatch(1, [](Component* comp) { comp->Update(); });
    impl->Phase(FramePhase::Routines);
    impl->routines.ResumeDue(RoutineScheduler::Pass::Frame);
    impl->Phase(FramePhase::Invokes);
    impl->RunInvokes();
    impl->Phase(FramePhase::AfterUpdate);
    for (size_t i = 0; i < impl->systems.size(); ++i) impl->systems[i].second->AfterUpdate(c.deltaTime);
    impl->Phase(FramePhase::LateUpdate);
    impl->Dispatch(2, [](Component* comp) { comp->LateUpdate(); });
    impl->Phase(FramePhase::Render);
    for (size_t i = 0; i < impl->systems.size(); ++i) impl->systems[i].second->Render();
    impl->Phase(FramePhase::OnGUI);
    RunGUIPasses();
    impl->Phase(FramePhase::EndOfFrameRoutines);
    impl->routines.ResumeDue(RoutineScheduler::Pass::EndOfFrame);
    impl->Phase(FramePhase::Flush);
    // Delayed destroys come first, so those now due can go out with the flush that follows. The
    // second flush takes what the systems' EndOfFrame calls queued.
    impl->RunDelayedDestroys();
    impl->FlushDestroyed();
    for (size_t i = 0; i < impl->systems.size(); ++i) impl->systems[i].second->EndOfFrame();
    impl->FlushDestroyed();
}

void Engine::RunGUIPasses() {
    auto& systems = impl->systems;
    int passes = 1;
    // The most demanding system sets the count, with one as the minimum: answers of 0 and 2 give
    // two passes, and OnGUI is dispatched in both.
    for (size_t i = 0; i < systems.size(); ++i) passes = std::max(passes, systems[i].second->BeginGUI());
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < systems.size(); ++i) systems[i].second->BeginGUIPass(pass, passes);
        impl->Dispatch(3, [&systems](Component* comp) {
            for (size_t i = 0; i < systems.size(); ++i) systems[i].second->BeginComponentGUI(*comp);
            comp->OnGUI();
        });
        for (size_t i = 0; i < systems.size(); ++i) systems[i].second->EndGUIPass(pass, passes);
    }
}

}  // namespace engine
