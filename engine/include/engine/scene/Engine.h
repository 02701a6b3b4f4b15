#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;
class GameObject;
class MonoBehaviour;
class Object;
class Scene;
struct MethodInfo;

/// A part of the engine that runs at fixed points of the frame (physics, input, animation...).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Once per fixed step, after every FixedUpdate.
    virtual void FixedStep(float) {}
    /// Before Update: input and pointer events.
    virtual void BeforeUpdate(float) {}
    /// After Update and the routines, before LateUpdate: animation, agents.
    virtual void AfterUpdate(float) {}
    /// After LateUpdate: drawing.
    virtual void Render() {}
    /// At the start of the OnGUI phase: the passes this system wants this frame. The phase runs
    /// the most any system asks for (at least one).
    virtual int BeginGUI() { return 1; }
    /// Around each OnGUI pass, and before each component's OnGUI within it.
    virtual void BeginGUIPass(int /*pass*/, int /*passes*/) {}
    virtual void BeginComponentGUI(Component&) {}
    virtual void EndGUIPass(int /*pass*/, int /*passes*/) {}
    /// A scene is about to release its objects.
    virtual void SceneUnloading(Scene&) {}
    /// At the end of the frame after destroyed objects were released (scene loads happen here).
    virtual void EndOfFrame() {}
};

/// Frame phases, for the recording test and tools.
enum class FramePhase { Start, FixedUpdate, PhysicsStep, FixedRoutines, BeforeUpdate, Update, Routines, Invokes,
                        AfterUpdate, LateUpdate, Render, OnGUI, EndOfFrameRoutines, Flush };

/// The engine: scenes, the clock, component dispatch, routines, delayed calls and the frame loop.
/// One engine is current at a time; tests make their own.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    /// Runs one frame of `unscaledDt` real seconds.
    void Step(float unscaledDt);
    /// Runs `frames` frames of `dt` each.
    void Run(int frames, float dt);

    // Scenes.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene);
    Scene& CreateScene(const std::string& name, int buildIndex = -1);
    /// The scene that holds objects kept across single loads.
    Scene& PersistentScene();
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }
    Scene* FindScene(const std::string& name) const;
    /// Destroys every object of the scene (OnDisable/OnDestroy) and releases it.
    void UnloadScene(Scene& scene);
    void ResetLevelClock();

    // Systems.
    void AddSystem(std::string name, std::unique_ptr<EngineSystem> system);
    EngineSystem* FindSystem(const std::string& name) const;
    template <typename T>
    T* System(const std::string& name) const { return static_cast<T*>(FindSystem(name)); }
    /// The named system, added on first use.
    template <typename T>
    T& SystemOrAdd(const std::string& name) {
        if (T* s = System<T>(name)) return *s;
        auto system = std::make_unique<T>();
        T* raw = system.get();
        AddSystem(name, std::move(system));
        return *raw;
    }
    /// The current engine's named system, added on first use; with no engine, one detached
    /// instance so static settings read before any engine exists still have a home.
    template <typename T>
    static T& CurrentSystem(const std::string& name) {
        if (!HasCurrent()) {
            static T detached;
            return detached;
        }
        return Current().SystemOrAdd<T>(name);
    }

    // Lifecycle (used by GameObject, the scene loader and Instantiate).
    void RegisterComponent(Component* component);
    /// Awake for every component of the objects in order, then OnEnable for the active ones.
    void AwakeObjects(const std::vector<GameObject*>& objects);
    void AwakeComponent(Component* component);
    void RefreshEnabled(Component* component);
    void ObjectActivationChanged(GameObject* object);
    void MarkDestroyed(Object* object, float delay);
    void DestroyNow(Object* object);
    void KeepAcrossLoads(GameObject* object);
    Object* FindByInstanceId(int id) const;
    void TrackInstance(Object* object);
    void UntrackInstance(Object* object);
    long long NextSequence() { return ++sequenceCounter; }

    // Routines and delayed calls.
    RoutineId StartRoutine(MonoBehaviour* owner, const std::string& name, Routine routine);
    void StopRoutines(MonoBehaviour* owner, const std::string* name);
    void StopRoutine(MonoBehaviour* owner, RoutineId id);
    int CountRoutines(const MonoBehaviour* owner, const std::string& name) const;
    /// Files a suspended routine under its wait (called from the wait awaiters).
    void ScheduleRoutine(RoutineEntry& entry);
    void Invoke(MonoBehaviour* owner, const std::string& method, float delay, float period, bool repeating);
    void CancelInvokes(MonoBehaviour* owner, const std::string* method);
    bool IsInvoking(const MonoBehaviour* owner, const std::string* method) const;

    /// Calls a registered method by name; false when the object's type has none.
    static bool CallMethod(Object& target, const std::string& method, const Value& arg);
    /// Calls a method already looked up, checking the argument kind.
    static void InvokeMethod(Object& target, const MethodInfo& m, const std::string& method, const Value& arg);

    // Clock.
    struct Clock {
        double time = 0, unscaledTime = 0, fixedTime = 0, levelLoadTime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
        float fixedDeltaTime = 0.02f, timeScale = 1.0f, maximumDeltaTime = 1.0f / 3.0f;
        double accumulator = 0;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    Clock& clock() { return clockState; }
    const Clock& clock() const { return clockState; }

    /// The phase the frame is in (Flush between frames).
    FramePhase CurrentPhase() const { return framePhase; }
    /// Called at each phase, for the frame-order test.
    std::function<void(FramePhase)> phaseObserver;

    /// Engine-internal state (declared in the implementation).
    struct Impl;

private:
    void RunGUIPasses();
    std::unique_ptr<Impl> impl;
    FramePhase framePhase = FramePhase::Flush;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene = nullptr;
    Scene* persistentScene = nullptr;
    Clock clockState;
    long long sequenceCounter = 0;
};

}  // namespace engine
