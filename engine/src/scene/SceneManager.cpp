/*
 * Queues scene loads and unloads and carries them out at the end of a frame, through one engine
 * system registered as "scenes". LoadScene and the async calls check the request and append it to
 * a queue; EndOfFrame then runs the plain loads, the unloads, and one step of the front async
 * load. LoadSceneNow skips the queues and changes scenes inside the call. Immediate, queued and
 * async loads meet in Activate, which creates the scene, clears out the others in Single mode,
 * places and wakes the objects and raises the events.
 */
#include "engine/scene/SceneManager.h"
#include "scene/SceneNavigation.h"

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "resources/AssetJson.h"
#include "resources/AssetPaths.h"

namespace engine {

Delegate<Scene&, LoadSceneMode> SceneManager::sceneLoaded;
Delegate<Scene&> SceneManager::sceneUnloaded;
Delegate<Scene&, Scene&> SceneManager::activeSceneChanged;

namespace {

// A load held back by allowSceneActivation stays at 0.9; only Finish sets 1.0, and only on
// success.
constexpr float kParsedProgress = 0.3f;
constexpr float kBuiltProgress = 0.6f;
constexpr float kReadyProgress = 0.9f;

// Request fills this from the build list, so name and index belong together; -1 stands until then.
struct LoadRequest {
    std::string name;
    int index = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
};

// The operation is shared with the caller, so it outlives this queue entry, which is popped before
// the operation finishes.
struct AsyncLoad {
    std::shared_ptr<AsyncOperation> op;
    LoadRequest request;
    int stage = 0;  // 0 requested, 1 parsed, 2 built, 3 waiting for activation
    nlohmann::json document;
    StagedObjects staged;
};

// Holds the name, not a Scene pointer: the scene may be gone by the end of the frame, so
// UnloadByName looks it up again.
struct AsyncUnload {
    std::shared_ptr<AsyncOperation> op;
    std::string name;
};

std::string ScenePath(const std::string& name) { return AssetPath("scenes", name, ".json"); }

// The flags are set before the listeners run, so they see the final state. On failure progress
// stays where it stopped: 0.3 when the file parsed but its objects could not be built.
void Finish(const std::shared_ptr<AsyncOperation>& op, bool failed) {
    op->failed = failed;
    op->isDone = true;
    if (!failed) op->progress = 1.0f;
    op->completed.Invoke(op.get());
}

// The operation is already done when the caller gets it and completed is not raised here, so
// callers have to look at isDone and failed.
std::shared_ptr<AsyncOperation> FailedOperation() {
    auto op = std::make_shared<AsyncOperation>();
    op->isDone = true;
    op->failed = true;
    return op;
}

class SceneSystem : public EngineSystem {
public:
    explicit SceneSystem(Engine& engine) : engine(engine) {}

    Engine& engine;
    std::vector<std::string> buildList;
    std::vector<LoadRequest> requests;
    std::deque<AsyncLoad> loads;
    std::vector<AsyncUnload> unloads;
    // What was active before the last change: the scene itself may be gone by the time the change is
    // announced, so listeners get its name and index.
    std::unique_ptr<Scene> previousRecord;
    // True only while Unload is inside the engine; SceneUnloading reads it to tell a requested
    // unload from a shutdown.
    bool unloading = false;

    // The list is cleared first, so a missing or malformed file leaves it empty and later requests
    // are refused. A bad entry is dropped alone and takes no index: "A", 5, "A", "B" gives A index
    // 0 and B index 1.
    void ReadBuildList() {
        buildList.clear();
        std::string path = ScenePath("build");
        if (!Files::Exists(path)) {
            Log::Warning("SceneManager: there is no build list at " + path);
            return;
        }
        std::string text;
        if (!Files::ReadAllText(path, text)) return;
        nlohmann::json doc;
        std::string error;
        bool parsed = ParseAssetJson(text, doc, error);
        // find is called only on an object; otherwise end() stands in, and the next test rejects
        // that case before scenes is dereferenced.
        auto scenes = parsed && doc.is_object() ? doc.find("scenes") : doc.end();
        if (!parsed || !doc.is_object() || scenes == doc.end() || !scenes->is_array()) {
            Log::Error("SceneManager: the build list " + path + " is not {\"scenes\": [\"Name\", ...]}");
            return;
        }
        for (auto& entry : *scenes) {
            if (!entry.is_string() || !IsSafeAssetName(entry.get<std::string>())) {
                Log::Error("SceneManager: build list entry " + entry.dump() +
                           " is not a scene name; left out");
                continue;
            }
            std::string name = entry.get<std::string>();
            if (std::find(buildList.begin(), buildList.end(), name) != buildList.end()) {
                Log::Error("SceneManager: scene '" + name + "' is in the build list twice; the first counts");
                continue;
            }
            buildList.push_back(name);
        }
    }

    // Accepts a bare name or a path by cutting the folders and then the extension:
    // "levels/Cave.json" becomes "Cave.json", then "Cave". The size test keeps a bare ".json" from
    // shrinking to nothing. Gives -1 when the name is not listed.
    int IndexOf(const std::string& nameOrPath) const {
        std::string name = nameOrPath;
        if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
        if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) name.resize(name.size() - 5);
        auto it = std::find(buildList.begin(), buildList.end(), name);
        return it == buildList.end() ? -1 : static_cast<int>(it - buildList.begin());
    }

    // Copies the name from the build list rather than from the caller, whose text may carry
    // folders or an extension that ScenePath would add to the path again. On failure out is left
    // untouched.
    bool Request(const std::string& name, LoadSceneMode mode, LoadRequest& out) const {
        int index = IndexOf(name);
        if (index < 0) {
            Log::Error("SceneManager: scene '" + name + "' is not in the build list; nothing loaded");
            return false;
        }
        out = {buildList[index], index, mode};
        return true;
    }
    bool Request(int index, LoadSceneMode mode, LoadRequest& out) const {
        if (index < 0 || index >= static_cast<int>(buildList.size())) {
            Log::Error("SceneManager: there is no scene with build index " + std::to_string(index) +
                       " (the build list has " + std::to_string(buildList.size()) + "); nothing loaded");
            return false;
        }
        out = {buildList[index], index, mode};
        return true;
    }

    void AnnounceActive(Scene& previous, Scene& next) {
        SceneManager::activeSceneChanged.Invoke(previous, next);
    }

    // The flag has to surround the engine call, because SceneUnloading is what turns it into the
    // sceneUnloaded event.
    void Unload(Scene& scene) {
        unloading = true;
        engine.UnloadScene(scene);
        unloading = false;
    }

    // The staged objects become the new scene.
    void Activate(const LoadRequest& request, StagedObjects& staged) {
        // In Single mode this reference may dangle after the unload loop below, so name and index
        // are copied into a record first.
        Scene& previous = engine.ActiveScene();
        auto record = std::make_unique<Scene>(previous.name(), previous.buildIndex());
        // Made before the others go, so unloading the active scene never invents an empty one.
        Scene& scene = engine.CreateScene(request.name, request.index);
        if (request.mode == LoadSceneMode::Single) {
            // The scenes are gathered before any is unloaded, since unloading can change the list
            // being walked. The new scene and the persistent one are left out.
            std::vector<Scene*> others;
            for (auto& s : engine.Scenes())
                if (s.get() != &scene && s.get() != &engine.PersistentScene()) others.push_back(s.get());
            for (Scene* s : others) Unload(*s);
        }
        // The navigation mesh is built between placing and waking, so it exists by the time the
        // objects' wake-up code runs.
        std::vector<GameObject*> placed = SceneLoader::Place(staged, scene);
        BuildSceneNavigation(scene, placed);
        engine.AwakeObjects(placed);
        // An additive load skips this block: the active scene and the level clock stay as they are
        // and activeSceneChanged is not raised.
        if (request.mode == LoadSceneMode::Single) {
            engine.SetActiveScene(scene);
            // The member keeps the record alive after this call, until the next Single load
            // replaces it, so the reference given to listeners does not die with the function.
            previousRecord = std::move(record);
            AnnounceActive(*previousRecord, scene);
            engine.ResetLevelClock();
        }
        // Raised last, when the objects are awake and, in Single mode, the scene is already
        // active.
        SceneManager::sceneLoaded.Invoke(scene, request.mode);
    }

    // The file is read and staged before Activate touches any scene, so a failed read leaves the
    // loaded scenes as they were.
    bool LoadNow(const LoadRequest& request) {
        StagedObjects staged;
        if (!SceneLoader::ReadFile(ScenePath(request.name), staged)) return false;
        Activate(request, staged);
        return true;
    }

    // Works on the front load only, so a load whose activation is held back also holds up those
    // queued behind it. With activation allowed a load takes three calls: the first parses (0.3),
    // the second builds (0.6), the third passes 0.9 and activates.
    void AdvanceLoad() {
        if (loads.empty()) return;
        AsyncLoad& load = loads.front();
        if (load.stage == 0) {
            std::string path = ScenePath(load.request.name);
            std::string text;
            bool read = false;
            if (!Files::Exists(path)) {
                Log::Error("Scene '" + path + "' not loaded: there is no such file");
            } else if (Files::ReadAllText(path, text)) {
                std::string error;
                read = ParseAssetJson(text, load.document, error);
                if (!read) Log::Error("Scene '" + path + "' not loaded: " + error);
            }
            if (!read) return FailFront();
            load.stage = 1;
            load.op->progress = kParsedProgress;
            return;
        }
        if (load.stage == 1) {
            bool built = SceneLoader::ReadJson(load.document, ScenePath(load.request.name), load.staged);
            // The staged objects replace the parsed document, so its memory is released here
            // instead of being held while activation waits.
            load.document = nlohmann::json();
            if (!built) return FailFront();
            load.stage = 2;
            load.op->progress = kBuiltProgress;
            return;
        }
        // There is no return here: a load that has just become ready may activate in the same
        // call, and one at stage 3 comes straight to the activation test every frame.
        if (load.stage == 2) {
            load.stage = 3;
            load.op->progress = kReadyProgress;
        }
        if (!load.op->allowSceneActivation) return;
        // Out of the queue first: callbacks below may ask for more loads.
        AsyncLoad done = std::move(load);
        // The pop destroys the element that load refers to, so only done may be used from here on.
        loads.pop_front();
        Activate(done.request, done.staged);
        Finish(done.op, false);
    }

    // The operation is copied out before the pop, and Finish comes last because its listeners may
    // queue new loads.
    void FailFront() {
        auto op = loads.front().op;
        loads.pop_front();
        Finish(op, true);
    }

    // The persistent scene does not count and can never be unloaded. At least two others must be
    // loaded, so that one is left afterwards.
    bool CanUnload(Scene& scene) const {
        int loaded = 0;
        for (auto& s : engine.Scenes()) loaded += s.get() != &engine.PersistentScene() ? 1 : 0;
        if (&scene == &engine.PersistentScene()) return false;
        return loaded > 1;
    }

    // Repeats the checks of UnloadSceneAsync because the frame's earlier work may have changed the
    // scenes. With A and B loaded and both unloads queued, A goes, then B is refused as the last
    // one and its operation fails.
    void UnloadByName(const AsyncUnload& request) {
        Scene* scene = engine.FindScene(request.name);
        if (!scene) {
            Log::Error("SceneManager: scene '" + request.name + "' is not loaded; nothing unloaded");
            return Finish(request.op, true);
        }
        if (!CanUnload(*scene)) {
            Log::Error("SceneManager: '" + request.name +
                       "' is the last loaded scene and cannot be unloaded");
            return Finish(request.op, true);
        }
        // The active role moves on while both scenes still exist, so listeners get the real scenes
        // and not a record. CanUnload has already ensured that another scene is there, so next is
        // found.
        if (scene == &engine.ActiveScene()) {
            Scene* next = nullptr;
            for (auto& s : engine.Scenes())
                if (s.get() != scene && s.get() != &engine.PersistentScene()) {
                    next = s.get();
                    break;
                }
            engine.SetActiveScene(*next);
            AnnounceActive(*scene, *next);
        }
        Unload(*scene);
        Finish(request.op, false);
    }

    // Each queue is swapped into a local first, so a request made by a callback waits for the next
    // frame instead of growing the vector being walked. Loads run before unloads: after a Single
    // load, a queued unload of a scene it removed finds nothing and fails.
    void EndOfFrame() override {
        std::vector<LoadRequest> batch;
        batch.swap(requests);
        for (auto& r : batch) LoadNow(r);
        std::vector<AsyncUnload> unloadBatch;
        unloadBatch.swap(unloads);
        for (auto& u : unloadBatch) UnloadByName(u);
        AdvanceLoad();
    }

    void SceneUnloading(Scene& scene) override {
        // Only unloads asked of the manager are announced, not the engine shutting down.
        if (unloading) SceneManager::sceneUnloaded.Invoke(scene);
    }
};

// Installs the system on first use, which also reads the build list. Callers must handle null,
// which means no engine is running.
SceneSystem* System() {
    if (!Engine::HasCurrent()) {
        Log::Error("SceneManager: no engine is running");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    if (auto* s = engine.System<SceneSystem>("scenes")) return s;
    InstallSceneManagement(engine);
    return engine.System<SceneSystem>("scenes");
}

}  // namespace

// Calling this again keeps the existing system and its queues and only rereads the build list. The
// engine owns the system; the raw pointer is taken before ownership moves.
void InstallSceneManagement(Engine& engine) {
    auto* system = engine.System<SceneSystem>("scenes");
    if (!system) {
        auto owned = std::make_unique<SceneSystem>(engine);
        system = owned.get();
        engine.AddSystem("scenes", std::move(owned));
    }
    system->ReadBuildList();
}

// Needs a running engine: it returns a reference, so it has no way to report that there is none.
Scene& SceneManager::GetActiveScene() { return Engine::Current().ActiveScene(); }

// The scene is recognised by address among the engine's scenes, and the persistent one is refused.
// Choosing the scene that is already active succeeds without raising the event.
bool SceneManager::SetActiveScene(Scene& scene) {
    if (!Engine::HasCurrent()) return false;
    Engine& engine = Engine::Current();
    bool known = false;
    for (auto& s : engine.Scenes()) known = known || s.get() == &scene;
    if (!known || &scene == &engine.PersistentScene() || !scene.isLoaded()) {
        Log::Error("SceneManager: scene '" + scene.name() + "' is not loaded and cannot be made active");
        return false;
    }
    Scene& previous = engine.ActiveScene();
    if (&previous == &scene) return true;
    engine.SetActiveScene(scene);
    activeSceneChanged.Invoke(previous, scene);
    return true;
}

int SceneManager::sceneCountInBuildSettings() {
    SceneSystem* s = System();
    return s ? static_cast<int>(s->buildList.size()) : 0;
}

int SceneManager::sceneCount() {
    if (!Engine::HasCurrent()) return 0;
    Engine& engine = Engine::Current();
    return static_cast<int>(engine.Scenes().size()) - 1;  // the persistent scene is not counted
}

// Indices skip the persistent scene: if the engine holds persistent, A, B, then 0 is A and 1 is B.
// A negative index matches nothing and ends in the error.
Scene* SceneManager::GetSceneAt(int index) {
    if (!Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    int i = 0;
    for (auto& s : engine.Scenes()) {
        if (s.get() == &engine.PersistentScene()) continue;
        if (i++ == index) return s.get();
    }
    Log::Error("SceneManager: there is no loaded scene at " + std::to_string(index));
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    return Engine::HasCurrent() ? Engine::Current().FindScene(name) : nullptr;
}

int SceneManager::GetBuildIndexByScenePath(const std::string& nameOrPath) {
    SceneSystem* s = System();
    return s ? s->IndexOf(nameOrPath) : -1;
}

std::string SceneManager::GetSceneNameByBuildIndex(int index) {
    SceneSystem* s = System();
    if (!s || index < 0 || index >= static_cast<int>(s->buildList.size())) return {};
    return s->buildList[index];
}

// Returns the live list, which a reinstall rewrites in place. The static empty vector gives the
// reference something to bind to when no engine runs.
const std::vector<std::string>& SceneManager::BuildList() {
    static const std::vector<std::string> none;
    SceneSystem* s = System();
    return s ? s->buildList : none;
}

// A bad name is logged at once, but a good one is only queued; the current scenes stay until the
// end of the frame, and a file that fails to load then is not reported to this caller.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    SceneSystem* s = System();
    LoadRequest r;
    if (s && s->Request(name, mode, r)) s->requests.push_back(r);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    SceneSystem* s = System();
    LoadRequest r;
    if (s && s->Request(buildIndex, mode, r)) s->requests.push_back(r);
}

// In Single mode the other scenes are unloaded before this returns, so the caller must not keep
// using references to them.
bool SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    SceneSystem* s = System();
    LoadRequest r;
    return s && s->Request(name, mode, r) && s->LoadNow(r);
}

namespace {
// The operation pointer is copied before load is moved into the queue; caller and queue then share
// one object.
std::shared_ptr<AsyncOperation> QueueAsync(SceneSystem* s, const LoadRequest& r) {
    AsyncLoad load;
    load.op = std::make_shared<AsyncOperation>();
    load.request = r;
    auto op = load.op;
    s->loads.push_back(std::move(load));
    return op;
}
}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    SceneSystem* s = System();
    LoadRequest r;
    if (!s || !s->Request(name, mode, r)) return FailedOperation();
    return QueueAsync(s, r);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    SceneSystem* s = System();
    LoadRequest r;
    if (!s || !s->Request(buildIndex, mode, r)) return FailedOperation();
    return QueueAsync(s, r);
}

// A scene that is not loaded fails here at once; whether it is the last one is decided only when
// the queue runs.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    SceneSystem* s = System();
    if (!s) return FailedOperation();
    if (!Engine::Current().FindScene(name)) {
        Log::Error("SceneManager: scene '" + name + "' is not loaded; nothing unloaded");
        return FailedOperation();
    }
    auto op = std::make_shared<AsyncOperation>();
    s->unloads.push_back({op, name});
    return op;
}

}  // namespace engine
