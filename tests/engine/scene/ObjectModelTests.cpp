/*
 * Checks the life cycle of scene objects by letting recording behaviours append one string per
 * callback to a list and comparing that list, or the state left on the objects, with the expected
 * outcome. The fixture owns the list and points a file-level pointer at it while a test runs.
 * Tests build objects with Make, advance frames with Step, and often clear the list in between so
 * that callbacks from the set-up do not count. Some effects come at once, such as activation
 * callbacks and lookups that ignore a destroyed object, while the release itself waits for a
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Null when no fixture is listening, which makes Record drop the string.
std::vector<std::string>* trace = nullptr;
void Record(const std::string& s) {
    if (trace) trace->push_back(s);
}

// The label is read at the moment of each callback. On an active object AddComponent already runs
// Awake and OnEnable, so a label set afterwards shows only in later entries.
class Recorder : public MonoBehaviour {
    VANTREL_TYPE(Recorder, MonoBehaviour)
    std::string label = "r";
    int hits = 0;
    float lastDamage = 0;
    // Registers label and hits, which the cloning test expects to find on the copy, and ties the
    // message name "Damage" to the method.
    static void Describe(TypeBuilder<Recorder>& t) {
        t.Field("label", &Recorder::label).Field("hits", &Recorder::hits).Message("Damage", &Recorder::Damage);
    }
    void Damage(float amount) {
        ++hits;
        lastDamage = amount;
    }

private:
    void Awake() override { Record(label + ".Awake"); }
    void OnEnable() override { Record(label + ".OnEnable"); }
    void Start() override { Record(label + ".Start"); }
    void FixedUpdate() override { Record(label + ".FixedUpdate"); }
    void Update() override { Record(label + ".Update"); }
    void LateUpdate() override { Record(label + ".LateUpdate"); }
    void OnGUI() override { Record(label + ".OnGUI"); }
    void OnDisable() override { Record(label + ".OnDisable"); }
    void OnDestroy() override { Record(label + ".OnDestroy"); }
};

// Adds no behaviour of its own; it gives a lookup by Recorder a derived type to match.
class DerivedRecorder : public Recorder {
    VANTREL_TYPE(DerivedRecorder, Recorder)
};

// Disables or destroys another behaviour from its own Update.
class Saboteur : public MonoBehaviour {
    VANTREL_TYPE(Saboteur, MonoBehaviour)
    Behaviour* victim = nullptr;
    bool destroy = false;

private:
    void Update() override {
        Record("saboteur.Update");
        if (!victim) return;
        if (destroy) Object::Destroy(victim);
        else victim->SetEnabled(false);
        // One strike per assignment. Without this the next frame would use a pointer to a
        // component that may have been released by then.
        victim = nullptr;
    }
};

// Keeps the recording of its base and changes just the execution order: -100 is lower than the
// default that a plain Recorder has.
class Early : public Recorder {
    VANTREL_TYPE(Early, Recorder)
    static void Describe(TypeBuilder<Early>& t) { t.ExecutionOrder(-100); }
};

// gtest builds a new fixture object for each test, so events starts empty every time.
class ObjectModelTest : public testing_support::EngineFixture {
protected:
    ObjectModelTest() {
        TypeRegistry::Instance().Register<Recorder>();
        TypeRegistry::Instance().Register<DerivedRecorder>();
        TypeRegistry::Instance().Register<Early>();
        trace = &events;
    }
    // Runs before the events member and the base fixture are destroyed, so a callback fired during
    // that teardown finds null instead of a dead vector.
    ~ObjectModelTest() override { trace = nullptr; }
    std::vector<std::string> events;
};

TEST_F(ObjectModelTest, FrameOrderIsPinned) {
    GameObject* g = Make("A");
    auto* r = g->AddComponent<Recorder>();
    (void)r;
    // Puts markers for three engine phases into the same list as the callbacks, so their relative
    // order can be compared in one go. Other phases leave no entry.
    engine->phaseObserver = [&](FramePhase p) {
        if (p == FramePhase::PhysicsStep) events.push_back("physics");
        if (p == FramePhase::Routines) events.push_back("routines");
        if (p == FramePhase::Flush) events.push_back("flush");
    };
    // One frame of 0.02 s gives one fixed step here, hence a single FixedUpdate and a single
    // "physics" in the expected list.
    Step(1, 0.02f);
    std::vector<std::string> expected = {"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "physics", "r.Update",
                                         "routines", "r.LateUpdate", "r.OnGUI", "flush"};
    EXPECT_EQ(events, expected);
}

TEST_F(ObjectModelTest, DestroyTakesEffectAtEndOfFrameAndHandleTestsFalseAtOnce) {
    GameObject* g = Make("Doomed");
    auto* r = g->AddComponent<Recorder>();
    r->hits = 7;
    Ref<Recorder> handle(r);
    Ref<GameObject> object(g);
    Step();
    Object::Destroy(g);
    // No frame has run since Destroy, so the handles turn false on the mark alone; the memory is
    // still there for the reads below.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(object);
    EXPECT_TRUE(handle == nullptr);
    // Fields stay readable through a handle taken before.
    ASSERT_NE(handle.get(), nullptr);
    EXPECT_EQ(handle->hits, 7);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    events.clear();
    Step();
    // The frame that releases the object no longer updates it.
    EXPECT_EQ(std::count(events.begin(), events.end(), "r.Update"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "r.OnDestroy"), 1);
    EXPECT_EQ(Scene().ObjectCount(), 0);
}

// The countdown in numbers: 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay. At time
// scale 0 the next 100 frames add nothing, though they would be 2 s unscaled. Six more frames at
// scale 1 bring the total to 0.52 s and the object goes.
TEST_F(ObjectModelTest, DelayedDestroyCountsScaledTime) {
    GameObject* g = Make("Later");
    Object::Destroy(g, 0.5f);
    Step(20, 0.02f);
    EXPECT_TRUE(Ref<GameObject>(g));
    engine::Time::SetTimeScale(0);
    Step(100, 0.02f);
    EXPECT_TRUE(Ref<GameObject>(g));
    engine::Time::SetTimeScale(1);
    Step(6, 0.02f);
    EXPECT_FALSE(Ref<GameObject>(g));
}

TEST_F(ObjectModelTest, ABehaviourDisabledOrDestroyedEarlierInThePassIsNotUpdated) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        GameObject* g = Make("G");
        auto* saboteur = g->AddComponent<Saboteur>();
        // Added after the saboteur, so it comes later in the same Update pass and the strike lands
        // before its turn.
        auto* victim = g->AddComponent<Recorder>();
        victim->label = "victim";
        Step();
        // The first frame let the victim start and update normally; those entries must not count.
        events.clear();
        saboteur->victim = victim;
        saboteur->destroy = destroy;
        Step();
        EXPECT_EQ(std::count(events.begin(), events.end(), "victim.Update"), 0);
        // A second frame shows that the victim stays silent and did not just miss one turn.
        Step();
        EXPECT_EQ(std::count(events.begin(), events.end(), "victim.Update"), 0);
        Object::Destroy(g);
        Step();
    }
}

TEST_F(ObjectModelTest, LowerExecutionOrderRunsFirstThenCreationOrder) {
    auto* late = Make("A")->AddComponent<Recorder>();
    late->label = "late";
    auto* early = Make("B")->AddComponent<Early>();
    early->label = "early";
    auto* later = Make("C")->AddComponent<Recorder>();
    later->label = "later";
    // Drops the Awake and OnEnable entries, which were logged before the labels were set.
    events.clear();
    Step();
    std::vector<std::string> starts, updates;
    for (auto& e : events) {
        if (e.ends_with(".Start")) starts.push_back(e);
        // The dot matters: "late.FixedUpdate" and "late.LateUpdate" also end in "Update" but not
        // in ".Update".
        if (e.ends_with(".Update")) updates.push_back(e);
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"early.Start", "late.Start", "later.Start"}));
    EXPECT_EQ(updates, (std::vector<std::string>{"early.Update", "late.Update", "later.Update"}));
}

TEST_F(ObjectModelTest, GetComponentFindsDerivedTypesAndPrefersAnExactOne) {
    GameObject* g = Make();
    auto* derived = g->AddComponent<DerivedRecorder>();
    auto* probe = g->AddComponent<Saboteur>();
    EXPECT_EQ(g->GetComponent<Recorder>(), derived);
    EXPECT_EQ(probe->GetComponent<Recorder>(), derived);
    // Both components derive from MonoBehaviour and neither is exactly that type, so the one added
    // first is returned.
    EXPECT_EQ(g->GetComponent<MonoBehaviour>(), derived);
    EXPECT_EQ(g->GetComponent<DerivedRecorder>(), derived);
    EXPECT_EQ(g->GetComponents<Recorder>().size(), 1u);

    auto* exact = g->AddComponent<Recorder>();  // added later, but of the very type asked for
    EXPECT_EQ(g->GetComponent<Recorder>(), exact);
    EXPECT_EQ(probe->GetComponent<Recorder>(), exact);
    // There is no Step between these calls: a component that is merely marked is already passed
    // over, and the lookup falls back to the derived one, then to null.
    Object::Destroy(exact);
    EXPECT_EQ(g->GetComponent<Recorder>(), derived);
    Object::Destroy(derived);
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(probe->GetComponent<Recorder>(), nullptr);

    GameObject* crate = Make("Crate");
    auto* box = crate->AddComponent<BoxCollider>();
    auto* mesh = crate->AddComponent<MeshRenderer>();
    // The same rule holds for engine components asked for by their base type, and a component can
    // find itself.
    EXPECT_EQ(crate->GetComponent<Collider>(), box);
    EXPECT_EQ(mesh->GetComponent<Renderer>(), mesh);
}

TEST_F(ObjectModelTest, DeactivationCallsOnDisableAndReactivationOnEnable) {
    GameObject* parent = Make("P");
    GameObject* child = Make("C");
    child->transform()->SetParent(parent->transform());
    auto* r = child->AddComponent<Recorder>();
    r->label = "c";
    events.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(events, std::vector<std::string>{"c.OnDisable"});
    events.clear();
    // The callbacks fire inside SetActive, without a frame. The exact comparison also shows that
    // Awake is not repeated.
    parent->SetActive(true);
    EXPECT_EQ(events, std::vector<std::string>{"c.OnEnable"});
}

TEST_F(ObjectModelTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* g = Make("Sleeper");
    g->SetActive(false);
    // On an inactive object Awake is put off until the activation below. Start is missing from the
    // final list because no frame runs.
    g->AddComponent<Recorder>();
    EXPECT_TRUE(events.empty());
    g->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(ObjectModelTest, MessagesReachReceiversUpAndDown) {
    GameObject* root = Make("Root");
    GameObject* mid = Make("Mid");
    GameObject* leaf = Make("Leaf");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    auto* rr = root->AddComponent<Recorder>();
    auto* lr = leaf->AddComponent<Recorder>();

    // The walk begins at the sender, so the leaf is hit too, and it passes through Mid, which has
    // no receiver, to reach Root.
    leaf->SendMessageUpwards("Damage", 2.5f);
    EXPECT_EQ(rr->hits, 1);
    EXPECT_EQ(lr->hits, 1);
    EXPECT_FLOAT_EQ(rr->lastDamage, 2.5f);

    root->BroadcastMessage("Damage", 1);  // an int converts to the float parameter
    EXPECT_EQ(rr->hits, 2);
    EXPECT_EQ(lr->hits, 2);
    EXPECT_FLOAT_EQ(lr->lastDamage, 1.0f);

    mid->SendMessage("Damage", 1.0f);  // no receiver, not required: quiet
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
    // The last argument makes a receiver compulsory, which turns the silent miss above into a log
    // entry.
    mid->SendMessage("Damage", 1.0f, true);
    EXPECT_TRUE(log->Contains("has no receiver"));
}

// Four sends in all: the first component gets the first two, the second gets the last three.
TEST_F(ObjectModelTest, MessageReceiversFollowComponentsAddedAndDestroyed) {
    GameObject* g = Make("Target");
    auto* first = g->AddComponent<Recorder>();
    g->SendMessage("Damage", 1.0f);
    auto* second = g->AddComponent<Recorder>();
    g->SendMessage("Damage", 1.0f);
    EXPECT_EQ(first->hits, 2);
    EXPECT_EQ(second->hits, 1);
    Object::Destroy(first);
    g->SendMessage("Damage", 1.0f);  // marked, not yet released: already deaf
    Step();
    g->SendMessage("Damage", 1.0f);
    EXPECT_EQ(first->hits, 2);
    EXPECT_EQ(second->hits, 3);
}

TEST_F(ObjectModelTest, InstantiateClonesFieldsAndNamesTheClone) {
    GameObject* original = Make("Crate");
    original->tag = "Usable";
    auto* r = original->AddComponent<Recorder>();
    r->label = "orig";
    r->hits = 3;
    GameObject* child = Make("Lid");
    child->transform()->SetParent(original->transform());
    // Leaves just the clone's callbacks in the list. Their "orig" prefix shows that fields are
    // copied before Awake runs; a late copy would log "r.Awake".
    events.clear();
    GameObject* copy = GameObject::Instantiate(original, Vector3(1, 2, 3), Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Crate(Clone)");
    EXPECT_EQ(copy->tag, "Usable");
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    // The suffix goes to the cloned root alone; the child keeps its plain name.
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name, "Lid");
    auto* rc = copy->GetComponent<Recorder>();
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->hits, 3);
    // Awake ran before Instantiate returned.
    EXPECT_EQ(events, (std::vector<std::string>{"orig.Awake", "orig.OnEnable"}));
}

TEST_F(ObjectModelTest, DontDestroyOnLoadKeepsObjectWhenSceneUnloads) {
    GameObject* keeper = Make("Keeper");
    Object::DontDestroyOnLoad(keeper);
    // The counterpart without protection, which shows that the unload really removes objects.
    Make("Other");
    engine::Scene& next = engine->CreateScene("Next", 1);
    engine::Scene& old = Scene();
    engine->SetActiveScene(next);
    engine->UnloadScene(old);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("Other"), nullptr);
}

}  // namespace
