/*
 * Drives scene loading, unloading and activation through the scene manager and checks which
 * scenes, objects and events remain. The fixture writes a build list and small scene files,
 * installs scene management on the engine and records scene events as text. Loads asked for with
 * LoadScene wait for the end of a frame, so tests call Step before looking, while LoadSceneNow has
 * taken effect when it returns. The order of callbacks is read from a list shared by the probe
 * behaviours. The event lists are static, so the fixture has to remove its own handlers when it
 * ends.
 */
#include <gtest/gtest.h>

#include "SceneTestAssets.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::SceneManager;
using scene_test::Calls;
using scene_test::LoudSceneProbe;
using scene_test::SceneProbe;

namespace {

// Asks for a load from inside its Update and notes what the world looked like right after.
class SceneSwitcher : public engine::MonoBehaviour {
    VANTREL_TYPE(SceneSwitcher, engine::MonoBehaviour)
    static void Describe(engine::TypeBuilder<SceneSwitcher>& b) { b.Field("next", &SceneSwitcher::next); }
    std::string next;
    // Static, so the test can read the results after the switcher has been destroyed together with
    // its scene.
    static inline std::string activeAfterCall;
    static inline bool aliveAfterCall = false;

private:
    void Update() override {
        if (next.empty()) return;
        SceneManager::LoadScene(next);
        // Emptied at once, so one object asks for a load no more than once.
        next.clear();
        activeAfterCall = SceneManager::GetActiveScene().name();
        aliveAfterCall = engine::IsAlive(Ref<SceneSwitcher>(this));
    }
};

// Listens to the scene events for as long as it lives, and never unsubscribes.
class SceneEventListener : public engine::MonoBehaviour {
    VANTREL_TYPE(SceneEventListener, engine::MonoBehaviour)
    static inline int heard = 0;

private:
    void Awake() override {
        // Passing this as the owner ties the handler to the component's life. The lambda captures
        // nothing and would otherwise go on counting after the component is gone.
        SceneManager::sceneLoaded.Add([](engine::Scene&, LoadSceneMode) { ++heard; }, this);
        SceneManager::sceneUnloaded.Add([](engine::Scene&) { ++heard; }, this);
        SceneManager::activeSceneChanged.Add([](engine::Scene&, engine::Scene&) { ++heard; }, this);
    }
};

class SceneManagerTest : public scene_test::SceneFixture {
protected:
    SceneManagerTest() {
        // Scene files name behaviours by type, so the types have to be registered before a file
        // such as Switch is loaded.
        engine::TypeRegistry::Instance().Register<SceneSwitcher>();
        engine::TypeRegistry::Instance().Register<SceneEventListener>();
        // The position in this list is the build index: Hub is 0, Arena 1, Switch 2. Broken gets a
        // file with an unknown field, and Ghost gets no file at all.
        assets.BuildList({"Hub", "Arena", "Switch", "Broken", "Ghost"});
        assets.Scene("Hub", R"({"objects": [
          {"id": 1, "name": "A1", "components": [{"type": "SceneProbe"}]},
          {"id": 2, "name": "A2", "components": [{"type": "SceneProbe"}]}]})");
        // B3 is an inactive child of B2, so it counts neither as a root nor among the objects that
        // wake on load.
        assets.Scene("Arena", R"({"objects": [
          {"id": 1, "name": "B1", "components": [{"type": "SceneProbe"}]},
          {"id": 2, "name": "B2", "components": [{"type": "LoudSceneProbe"}]},
          {"id": 3, "name": "B3", "parent": 2, "active": false, "components": [{"type": "SceneProbe"}]}]})");
        assets.Scene("Switch", R"({"objects": [
          {"name": "S1", "components": [{"type": "SceneSwitcher", "fields": {"next": "Hub"}}, {"type": "SceneProbe"}]}]})");
        assets.Scene(
            "Broken",
            R"({"objects": [{"name": "X", "components": [{"type": "SceneProbe", "fields": {"nope": 1}}]}]})");
        engine::InstallSceneManagement(*engine);
        // Events become short strings such as "Hub:single" or "Switch>Hub", so tests can compare
        // whole sequences.
        SceneManager::sceneLoaded.Add(
            [this](engine::Scene& s, LoadSceneMode m) {
                loaded.push_back(s.name() + (m == LoadSceneMode::Single ? ":single" : ":additive"));
            },
            this);
        SceneManager::sceneUnloaded.Add([this](engine::Scene& s) { unloaded.push_back(s.name()); }, this);
        SceneManager::activeSceneChanged.Add(
            [this](engine::Scene& from, engine::Scene& to) {
                changes.push_back(from.name() + ">" + to.name());
            },
            this);
    }
    ~SceneManagerTest() override {
        // The handlers capture this fixture; left in the static lists, they would be called in a
        // later test on a destroyed object.
        SceneManager::sceneLoaded.RemoveAll(this);
        SceneManager::sceneUnloaded.RemoveAll(this);
        SceneManager::activeSceneChanged.RemoveAll(this);
    }
    std::vector<std::string> Names(const std::vector<SceneProbe*>& probes) {
        std::vector<std::string> out;
        for (auto* p : probes) out.push_back(p->GetName());
        return out;
    }
    // Returns the first position, or Calls().size() if the call is absent. Less than the size
    // therefore means it happened, and equal to the size means it did not. When two positions are
    // compared, an absent one counts as last.
    size_t IndexOf(const std::string& call) const {
        auto it = std::find(Calls().begin(), Calls().end(), call);
        return static_cast<size_t>(it - Calls().begin());
    }

    std::vector<std::string> loaded, unloaded, changes;
};

TEST_F(SceneManagerTest, SyncLoadTakesEffectAtTheEndOfTheFrame) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Switch"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Switch");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
    // A handle and not a plain pointer, because the object is gone by the time it is tested.
    Ref<GameObject> switcher = GameObject::Find("S1");
    Calls().clear();
    Step();  // Update asks for Hub; the load happens after every phase of that frame

    EXPECT_EQ(SceneSwitcher::activeAfterCall, "Switch");
    EXPECT_TRUE(SceneSwitcher::aliveAfterCall);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Hub");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(switcher);
    // The level clock starts again with the load.
    EXPECT_EQ(engine::Time::timeSinceLevelLoad(), 0.0f);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Switch:single", "Hub:single"}));
    // Untitled is the scene active when the test begins, so even the first single load unloads
    // one.
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Untitled", "Switch"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"Untitled>Switch", "Switch>Hub"}));
    // The old scene is gone before the new one wakes.
    EXPECT_LT(IndexOf("OnDestroy:S1"), IndexOf("Awake:A1"));
    EXPECT_LT(IndexOf("Awake:A2"), Calls().size());
}

TEST_F(SceneManagerTest, HandlersOfDestroyedOwnersAreNeverCalled) {
    struct Case {
        const char* what;
        bool destroyFirst;
    } cases[] = {{"destroyed by hand", true}, {"gone with its scene", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(SceneManager::LoadSceneNow("Hub"));
        auto* listener = Make("Listener")->AddComponent<SceneEventListener>();
        SceneEventListener::heard = 0;
        if (c.destroyFirst) {
            // Destroy only marks the listener; the Step after it lets the release happen before
            // the next load raises its events.
            engine::Object::Destroy(listener);
            Step();
        }
        ASSERT_TRUE(SceneManager::LoadSceneNow("Arena"));
        // Its own scene going away may still be heard; what comes after must not be.
        int heardByThen = SceneEventListener::heard;
        // A single load raises all three events. A listener destroyed by hand hears none of them;
        // one that dies with Hub may hear one on the way out, hence the bound of 1.
        EXPECT_LE(heardByThen, c.destroyFirst ? 0 : 1);
        ASSERT_TRUE(SceneManager::LoadSceneNow("Hub"));
        EXPECT_EQ(SceneEventListener::heard, heardByThen);
    }
    // Handlers of other owners still run, and the dead ones no longer count.
    EXPECT_EQ(SceneManager::sceneLoaded.Count(), 1);
    EXPECT_EQ(loaded.back(), "Hub:single");
}

TEST_F(SceneManagerTest, EveryAwakeOfALoadedSceneRunsBeforeAnyStart) {
    // The load completes at the end of this frame, after the frame's own callbacks, so it logs the
    // Awakes alone. The Starts follow in the next frame.
    SceneManager::LoadScene("Arena");
    Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake:B1", "Awake:B2"}));
    Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake:B1", "Awake:B2", "Start:B1", "Start:B2"}));
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheFirstSceneAndUnloadRemovesOnlyItsScene) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hub"));
    Ref<GameObject> a1 = GameObject::Find("A1");
    SceneManager::LoadScene("Arena", LoadSceneMode::Additive);
    // The request is still waiting for the end of the frame.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    Step();
    ASSERT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Hub");
    EXPECT_EQ(SceneManager::GetSceneAt(1)->name(), "Arena");
    EXPECT_TRUE(a1);
    EXPECT_EQ(loaded.back(), "Arena:additive");
    // B1 and B2; B3 has a parent.
    EXPECT_EQ(SceneManager::GetSceneByName("Arena")->GetRootGameObjects().size(), 2u);

    auto unload = SceneManager::UnloadSceneAsync("Arena");
    EXPECT_FALSE(unload->isDone);
    Step();
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(unload->failed);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(unloaded.back(), "Arena");
    EXPECT_TRUE(a1);

    // With Arena gone, Hub is the sole scene left, so this request ends as failed and leaves a1
    // alive.
    auto last = SceneManager::UnloadSceneAsync("Hub");
    Step();
    EXPECT_TRUE(last->failed) << "the last scene stays";
    EXPECT_TRUE(a1);
}

TEST_F(SceneManagerTest, KeptObjectsSurviveASingleLoad) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hub"));
    Ref<GameObject> a1 = GameObject::Find("A1");
    Ref<GameObject> a2 = GameObject::Find("A2");
    // Moves A1 into the persistent scene, which a single load does not clear. A2 stays in Hub and
    // goes with it.
    engine::Object::DontDestroyOnLoad(a1.get());
    SceneManager::LoadScene("Arena");
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Arena");
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->scene(), &engine->PersistentScene());
    EXPECT_FALSE(a2);
    // The persistent scene is not part of this count, although it now holds A1.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // The kept object is listed ahead of those in the loaded scene. B3 is missing because it is
    // inactive.
    EXPECT_EQ(Names(engine::FindObjectsOfType<SceneProbe>()), (std::vector<std::string>{"A1", "B1", "B2"}));
}

TEST_F(SceneManagerTest, AsyncLoadAdvancesOverFramesAndWaitsForActivation) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hub"));
    Calls().clear();
    auto op = SceneManager::LoadSceneAsync("Arena");
    // Set before the first frame, so the load cannot activate during the loop below.
    op->allowSceneActivation = false;
    int completed = 0;
    op->completed.Add([&](engine::AsyncOperation*) { ++completed; });
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Step();
        progress.push_back(op->progress);
    }
    // Progress rises by 0.3 a frame and stops at 0.9 while activation is held back. The remaining
    // step to 1.0 comes with activation itself.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Hub");
    // The argument true includes inactive objects, so a null result means that the staged object
    // is not merely switched off.
    EXPECT_EQ(engine::FindObjectOfType<LoudSceneProbe>(true), nullptr) << "staged objects are in no scene";
    EXPECT_EQ(IndexOf("Awake:B1"), Calls().size()) << "nothing of the new scene runs before activation";

    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Arena");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(loaded.back(), "Arena:single");
    // One more frame shows that the completion handler runs once and not on each later frame.
    Step();
    EXPECT_EQ(completed, 1);
}

TEST_F(SceneManagerTest, UnknownOrBrokenSceneChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> request;
        // Requests that wait for the end of a frame get one. The immediate load needs none, and
        // the last case steps by itself.
        int frames;
    };
    const std::vector<Case> cases = {
        {"unknown name", [] { SceneManager::LoadScene("Nowhere"); }, 1},
        {"build index out of range", [] { SceneManager::LoadScene(42); }, 1},
        {"broken file", [] { SceneManager::LoadScene("Broken"); }, 1},
        {"listed scene without a file", [] { SceneManager::LoadScene("Ghost"); }, 1},
        {"broken file at once", [] { EXPECT_FALSE(SceneManager::LoadSceneNow("Broken")); }, 0},
        {"unknown name, async", [] { EXPECT_TRUE(SceneManager::LoadSceneAsync("Nowhere")->failed); }, 1},
        {"broken file, async",
         [this] {
             // Steps inside the request because the operation is a local here and has to be
             // checked before the lambda returns.
             auto op = SceneManager::LoadSceneAsync("Broken");
             Step(3);
             EXPECT_TRUE(op->isDone && op->failed);
         },
         0},
    };
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hub"));
    Ref<GameObject> a1 = GameObject::Find("A1");
    Ref<GameObject> a2 = GameObject::Find("A2");
    // Kept as an address, so the check below asks for the same scene object and not just for one
    // with the same name.
    engine::Scene* hub = &SceneManager::GetActiveScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the request, since a bad name may be reported in the call itself and not
        // in the frame after it.
        log->Clear();
        loaded.clear();
        c.request();
        Step(c.frames);
        EXPECT_EQ(&SceneManager::GetActiveScene(), hub);
        EXPECT_EQ(SceneManager::sceneCount(), 1);
        EXPECT_TRUE(a1 && a2);
        EXPECT_TRUE(loaded.empty());
        // Exactly one error for each case, whether it is found at the request or during the load.
        EXPECT_EQ(Errors(), 1) << ErrorText();
    }
}

TEST_F(SceneManagerTest, BuildListNamesAndIndices) {
    // Counts every listed name, including Broken and Ghost, which cannot be loaded.
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 5);
    EXPECT_EQ(SceneManager::GetBuildIndexByScenePath("Arena"), 1);
    // A file path is accepted as well as a bare name. Unknown names give -1, and an index past the
    // end gives an empty name.
    EXPECT_EQ(SceneManager::GetBuildIndexByScenePath("assets/scenes/Switch.json"), 2);
    EXPECT_EQ(SceneManager::GetBuildIndexByScenePath("Nowhere"), -1);
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(0), "Hub");
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(9), "");
    SceneManager::LoadScene(1);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Arena");
}

// Reuses the scene files of its base and gives the lookup case a suite of its own.
class FindObjectsOfTypeTest : public SceneManagerTest {};

TEST_F(FindObjectsOfTypeTest, FollowsSceneOrderMatchesDerivedTypesAndSkipsInactiveObjects) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Hub"));
    ASSERT_TRUE(SceneManager::LoadSceneNow("Arena", LoadSceneMode::Additive));
    // Disables the component and not its object, so A1 stays in the default results below. B3
    // drops out of them because its object is inactive.
    GameObject::Find("A1")->GetComponent<SceneProbe>()->SetEnabled(false);

    EXPECT_EQ(Names(engine::FindObjectsOfType<SceneProbe>()),
              (std::vector<std::string>{"A1", "A2", "B1", "B2"}));
    EXPECT_EQ(Names(engine::FindObjectsOfType<SceneProbe>(true)),
              (std::vector<std::string>{"A1", "A2", "B1", "B2", "B3"}));
    EXPECT_EQ(Names(engine::FindObjectsOfTypeAll<SceneProbe>()),
              Names(engine::FindObjectsOfType<SceneProbe>(true)));
    EXPECT_EQ(engine::FindObjectOfType<SceneProbe>()->GetName(), "A1");
    ASSERT_NE(engine::FindObjectOfType<LoudSceneProbe>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<LoudSceneProbe>()->GetName(), "B2");
    // The active objects of both scenes: A1, A2, B1 and B2.
    EXPECT_EQ(engine::FindObjectsOfType<GameObject>().size(), 4u);

    // No Step follows, so A2 is still waiting for release when the search runs.
    engine::Object::Destroy(GameObject::Find("A2"));
    EXPECT_EQ(Names(engine::FindObjectsOfType<SceneProbe>()), (std::vector<std::string>{"A1", "B1", "B2"}))
        << "a destroyed object is not found even before it is released";
}

}  // namespace
