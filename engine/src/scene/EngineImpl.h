#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Scene.h"
#include "routine/RoutineScheduler.h"

namespace engine {

struct Engine::Impl {
    explicit Impl(Engine& e) : engine(e) {}
    Engine& engine;
    Engine* previous = nullptr;
    bool shuttingDown = false;
    bool applicationPaused = false;
    bool applicationFocused = true;
    bool quitRaised = false;

    std::vector<std::pair<std::string, std::unique_ptr<EngineSystem>>> systems;
    std::unordered_map<int, Object*> instances;

    // Frame dispatch: sorted by (execution order, creation order); removed entries become null.
    // Each phase walks its own list of the components that use it, rebuilt when something changes.
    std::vector<Component*> dispatch;
    std::vector<Component*> pendingDispatch;
    bool dispatchDirty = false;
    static constexpr int kPhases = 4;
    static constexpr size_t kPrefetchAhead = 8;
    std::vector<Component*> phaseLists[kPhases];
    bool phaseDirty[kPhases] = {true, true, true, true};
    std::vector<Ref<Component>> pendingStarts;

    struct Delayed {
        Ref<Object> object;
        double due;
    };
    std::vector<Delayed> delayedDestroys;
    std::vector<Ref<Object>> destroyQueue;

    RoutineScheduler routines{engine.clock()};

    struct InvokeEntry {
        MonoBehaviour* owner;
        std::shared_ptr<ObjectControl> control;
        std::string method;
        double due;
        float period;
        bool repeating;
        bool cancelled = false;
        long long frame;
    };
    std::vector<InvokeEntry> invokes;

    void Phase(FramePhase p) {
        engine.framePhase = p;
        if (engine.phaseObserver) engine.phaseObserver(p);
    }
    void Observe(Component*, const char*) {}

    void MergePending();
    // Phase lists hold only components that are started, enabled and alive. A change of any of
    // those during a pass switches the loop to checking each component until the next rebuild.
    bool stateChanged = false;
    void StateChanged() {
        stateChanged = true;
        for (bool& d : phaseDirty) d = true;
    }
    void RebuildPhase(int phase);
    template <typename F>
    void Dispatch(int phase, F call) {
        MergePending();
        if (phaseDirty[phase]) RebuildPhase(phase);
        stateChanged = false;
        detail::phaseSkipHit = false;
        std::vector<Component*>& list = phaseLists[phase];
        size_t n = list.size();
        for (size_t i = 0; i < n; ++i) {
            // Components lie far apart in memory: ask for the ones a few calls ahead early.
            if (i + kPrefetchAhead < n) __builtin_prefetch(list[i + kPrefetchAhead]);
            Component* c = list[i];
            if (stateChanged && !(c->started && c->enableCalled && !c->markedDestroyed)) continue;
            call(c);
        }
        if (detail::phaseSkipHit) phaseDirty[phase] = true;
    }
    void RemoveFromDispatch(Component* c);
    /// Drops departed components from every list; before a scene's memory is released.
    void PurgeDispatch();
    void CompactScenes();
    void AddPendingStart(Component* c) { pendingStarts.emplace_back(c); }
    void RunStarts();

    /// Marks the object (and all it owns) as destroyed and stops the routines of what it marked.
    void MarkDestroyedTree(Object* object);
    void MarkTree(Object* object);
    void FlushDestroyed();
    void RunDelayedDestroys();
    void ReleaseComponent(Component* c);

    void DropRoutinesOf(Scene& scene);
    void RunInvokes();
};

}  // namespace engine
