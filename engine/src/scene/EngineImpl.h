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

namespace engine {

struct Engine::Impl {
    explicit Impl(Engine& e) : engine(e) {}
    Engine& engine;
    Engine* previous = nullptr;
    bool shuttingDown = false;

    std::vector<std::pair<std::string, std::unique_ptr<EngineSystem>>> systems;
    std::unordered_map<int, Object*> instances;

    // Frame dispatch: sorted by (execution order, creation order); removed entries become null.
    std::vector<Component*> dispatch;
    std::vector<Component*> pendingDispatch;
    bool dispatchDirty = false;
    std::vector<Ref<Component>> pendingStarts;

    struct Delayed {
        Ref<Object> object;
        double due;
    };
    std::vector<Delayed> delayedDestroys;
    std::vector<Ref<Object>> destroyQueue;

    std::vector<std::unique_ptr<RoutineEntry>> routines;
    int routineDepth = 0;
    long long nextRoutineId = 0;
    enum class RoutinePass { Frame, Fixed, EndOfFrame };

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
        if (engine.phaseObserver) engine.phaseObserver(p);
    }
    void Observe(Component*, const char*) {}

    void MergePending();
    template <typename F>
    void Dispatch(F call) {
        MergePending();
        size_t n = dispatch.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = dispatch[i];
            if (c && c->started && c->enableCalled) call(c);
        }
    }
    void RemoveFromDispatch(Component* c);
    void AddPendingStart(Component* c) { pendingStarts.emplace_back(c); }
    void RunStarts();

    void MarkTree(Object* object);
    void FlushDestroyed();
    void RunDelayedDestroys();
    void ReleaseComponent(Component* c);

    void ResumeRoutines(RoutinePass pass);
    void Resume(RoutineEntry& e);
    void CleanupRoutines();
    void DropRoutinesOf(Scene& scene);
    void RunInvokes();
};

}  // namespace engine
