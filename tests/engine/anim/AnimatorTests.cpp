/*
 * Drives animators frame by frame and checks which state they are in, when transitions and events
 * fire, and when state behaviours are called. Most tests build a controller in code, many through
 * Locomotion, while the last two read one from JSON. A controller is data that several animators
 * can share; parameters and the current state belong to each animator. The usual order is to build
 * the controller, attach it, set parameters and then Step, since parameters take effect on the
 * next frame. Play and reactivation act at once.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Powers of two keep normalised times exact, so exit-time frames are not off by one.
constexpr float kDt = 1.0f / 32.0f;

// Counts its callbacks, so a test can tell one call from several. Only label is registered and can
// be filled from controller data; the counters start at zero for each instance.
class CountingBehaviour : public StateMachineBehaviour {
    VANTREL_TYPE(CountingBehaviour, StateMachineBehaviour)
    std::string label;
    int enters = 0, updates = 0, exits = 0;
    static void Describe(TypeBuilder<CountingBehaviour>& t) { t.Field("label", &CountingBehaviour::label); }
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++enters; }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override { ++exits; }
};

// Records every call with its argument. Events find the method through the registered name "Hit".
class EventReceiver : public MonoBehaviour {
    VANTREL_TYPE(EventReceiver, MonoBehaviour)
    std::vector<int> hits;
    static void Describe(TypeBuilder<EventReceiver>& t) { t.Method("Hit", &EventReceiver::Hit); }
    void Hit(int v) { hits.push_back(v); }
};

// Has no "Hit" method. Placed between two receivers, it shows that an event passes over a
// component that can't take it and goes on to the next.
class Bystander : public MonoBehaviour {
    VANTREL_TYPE(Bystander, MonoBehaviour)
};

class AnimatorTest : public testing_support::EngineFixture {
protected:
    // The types must be in the registry before a controller names a behaviour or an event looks
    // for a method, so this comes before any test builds one.
    AnimatorTest() {
        auto& r = TypeRegistry::Instance();
        RegisterAnimationTypes(r);
        r.Register<CountingBehaviour>();
        r.Register<EventReceiver>();
        r.Register<Bystander>();
        InstallAnimation(*engine);
    }

    // Idle (looping) with transitions on every condition kind; Jump (0.5 s) returns on exit time.
    AnimatorController* Locomotion() {
        auto* c = AnimatorController::Create("Locomotion");
        c->AddParameter("Jump", AnimatorControllerParameterType::Trigger);
        c->AddParameter("Walk", AnimatorControllerParameterType::Bool);
        c->AddParameter("Speed", AnimatorControllerParameterType::Float);
        c->AddParameter("Level", AnimatorControllerParameterType::Int);
        auto& layer = c->AddLayer("Base Layer");
        // The first state added is the one animators start in. The references idle and jump are
        // used again after more states have been added, so they have to stay valid while the layer
        // grows.
        auto& idle = layer.AddState("Idle");
        idle.loop = true;
        auto& jump = layer.AddState("Jump");
        jump.length = 0.5f;
        layer.AddState("Walk");
        layer.AddState("Run");
        layer.AddState("Level2");
        // Applies from whichever state is current, Jump included, so the trigger has to be used up
        // when it is taken.
        layer.AddAnyStateTransition("Jump").AddCondition(AnimatorConditionMode::If, 0, "Jump");
        idle.AddTransition("Walk").AddCondition(AnimatorConditionMode::If, 0, "Walk");
        // Greater is strict: a Speed of 0.6 leaves Idle, exactly 0.5 doesn't.
        idle.AddTransition("Run").AddCondition(AnimatorConditionMode::Greater, 0.5f, "Speed");
        idle.AddTransition("Level2").AddCondition(AnimatorConditionMode::Equals, 2, "Level");
        auto& back = jump.AddTransition("Idle");
        // There is no condition here: time alone ends Jump. An exit time of 1 means one full pass,
        // 0.5 s or 16 frames.
        back.hasExitTime = true;
        back.exitTime = 1.0f;
        return c;
    }

    Animator* MakeAnimator(AnimatorController* c, const std::string& name = "Animated") {
        auto* a = Make(name)->AddComponent<Animator>();
        a->SetController(c);
        return a;
    }

    // An animator can only be asked whether it is in a named state, so the known names are tried
    // in turn. A state missing from this list shows up as "?", so new names used with this helper
    // have to be added.
    static std::string StateName(const Animator& a) {
        for (const char* n : {"Idle", "Jump", "Walk", "Run", "Level2", "A", "B"})
            if (a.GetCurrentAnimatorStateInfo(0).IsName(n)) return n;
        return "?";
    }
};

TEST_F(AnimatorTest, TransitionsFireOnTheirConditions) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    std::vector<Case> cases = {
        {"trigger", [](Animator& a) { a.SetTrigger("Jump"); }, "Jump"},
        {"bool", [](Animator& a) { a.SetBool("Walk", true); }, "Walk"},
        {"float above threshold", [](Animator& a) { a.SetFloat("Speed", 0.6f); }, "Run"},
        {"float at threshold", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Idle"},
        {"int equal", [](Animator& a) { a.SetInteger("Level", 2); }, "Level2"},
        {"int other", [](Animator& a) { a.SetInteger("Level", 3); }, "Idle"},
        {"by hash", [](Animator& a) { a.SetBool(Animator::StringToHash("Walk"), true); }, "Walk"},
    };
    // All cases share this controller while the earlier animators still exist. Each new one must
    // nevertheless start in Idle, so a parameter set on one animator must not leak into the data
    // or into the others.
    AnimatorController* c = Locomotion();
    for (auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Animator* a = MakeAnimator(c, tc.name);
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "starts in the default state";
        tc.set(*a);
        // One frame is enough, because these transitions have no duration.
        Step(1, kDt);
        EXPECT_EQ(StateName(*a), tc.expected);
    }
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(AnimatorTest, TriggerIsConsumedAndExitTimeReturns) {
    Animator* a = MakeAnimator(Locomotion());
    a->SetTrigger("Jump");
    Step(1, kDt);
    ASSERT_EQ(StateName(*a), "Jump");
    AnimatorStateInfo jump = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(jump.length, 0.5f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Jump"));

    // The frame that entered Jump added no time to it. Fifteen more frames are 15/32 s, which is
    // 15/16 of the 0.5 s length, and the sixteenth reaches the end.
    Step(15, kDt);  // 15/16 of the state
    EXPECT_EQ(StateName(*a), "Jump");
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 15.0f / 16.0f);
    Step(1, kDt);  // reaches the exit time
    EXPECT_EQ(StateName(*a), "Idle");
    // A trigger left set would take the any-state transition again.
    Step(10, kDt);
    EXPECT_EQ(StateName(*a), "Idle");
}

TEST_F(AnimatorTest, BadParameterNamesLogOneErrorEach) {
    Animator* a = MakeAnimator(Locomotion());
    // An unknown name is reported once per animator, however often it is used. Reading it gives 0
    // and no further error.
    a->SetFloat("Missing", 1.0f);
    a->SetFloat("Missing", 2.0f);
    EXPECT_EQ(a->GetFloat("Missing"), 0.0f);
    EXPECT_EQ(log->Count(LogLevel::Error), 1);
    EXPECT_TRUE(log->Contains("Missing"));

    // A setter of the wrong type is refused, and the parameter keeps its value.
    a->SetFloat("Walk", 1.0f);  // a Bool
    EXPECT_EQ(log->Count(LogLevel::Error), 2);
    EXPECT_TRUE(log->Contains("is a Bool"));
    EXPECT_FALSE(a->GetBool("Walk"));

    // Without a controller, two calls and a frame add one error in all; the count of 3 includes
    // the two from above.
    auto* bare = Make("Bare")->AddComponent<Animator>();
    bare->SetTrigger("Jump");
    bare->SetTrigger("Jump");
    Step(1, kDt);
    EXPECT_EQ(log->Count(LogLevel::Error), 3);
    EXPECT_TRUE(log->Contains("no controller"));
}

TEST_F(AnimatorTest, StateBehavioursEnterAndExitOnce) {
    auto* c = AnimatorController::Create("Behaviours");
    c->AddParameter("Go", AnimatorControllerParameterType::Trigger);
    auto& layer = c->AddLayer("Base Layer");
    // Both states loop, so neither can end by itself and only the transition or Play changes
    // state.
    auto& a = layer.AddState("A");
    a.loop = true;
    a.AddStateMachineBehaviour<CountingBehaviour>({{"label", "first"}});
    auto& b = layer.AddState("B");
    b.loop = true;
    b.AddStateMachineBehaviour<CountingBehaviour>({{"label", "second"}});
    auto& go = a.AddTransition("B");
    go.AddCondition(AnimatorConditionMode::If, 0, "Go");
    go.duration = 0.25f;  // both states play while it blends

    Animator* anim = MakeAnimator(c);
    // The behaviours come back in the order their states were added. They stay the same objects
    // throughout, so these pointers can be read after every later step.
    auto behaviours = anim->GetBehaviours<CountingBehaviour>();
    ASSERT_EQ(behaviours.size(), 2u);
    CountingBehaviour* first = behaviours[0];
    CountingBehaviour* second = behaviours[1];
    EXPECT_EQ(first->label, "first") << "fields come from the controller data";
    EXPECT_EQ(second->label, "second");

    Step(3, kDt);
    EXPECT_EQ(first->enters, 1);
    // The first frame both enters the state and updates it, so three frames give three updates.
    EXPECT_EQ(first->updates, 3);
    anim->SetTrigger("Go");
    Step(1, kDt);
    EXPECT_TRUE(anim->IsInTransition(0));
    EXPECT_EQ(second->enters, 1) << "the destination enters as the transition starts";
    EXPECT_EQ(first->exits, 0) << "the source exits when the transition ends";
    // The blend lasts 0.25 s, which is eight frames counted from the one that started it.
    Step(8, kDt);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("B"));
    Step(5, kDt);
    EXPECT_EQ(first->enters, 1);
    EXPECT_EQ(first->exits, 1);
    EXPECT_EQ(second->enters, 1);
    EXPECT_EQ(second->exits, 0);

    // No Step follows: Play leaves the old state and enters the new one within the call, skipping
    // any blend.
    anim->Play("A");
    EXPECT_EQ(second->exits, 1);
    EXPECT_EQ(first->enters, 2);
}

TEST_F(AnimatorTest, StateEventsCallEveryComponentThatHasTheMethod) {
    auto* c = AnimatorController::Create("Events");
    auto& layer = c->AddLayer("Base Layer");
    auto& loop = layer.AddState("A");
    loop.loop = true;
    loop.AddEvent(0.5f, "Hit", 7);
    // No component has this method. That must give an error without disturbing the event before
    // it.
    loop.AddEvent(0.75f, "Nobody");

    Animator* anim = MakeAnimator(c);
    auto* r1 = anim->gameObject()->AddComponent<EventReceiver>();
    anim->gameObject()->AddComponent<Bystander>();
    auto* r2 = anim->gameObject()->AddComponent<EventReceiver>();

    Step(15, kDt);  // 15/32 of a loop
    EXPECT_TRUE(r1->hits.empty());
    // An event fires on the frame that reaches its time exactly: 16/32 counts, 15/32 didn't.
    Step(1, kDt);  // exactly 0.5
    EXPECT_EQ(r1->hits, std::vector<int>{7});
    EXPECT_EQ(r2->hits, std::vector<int>{7});
    // Frame 48 is 1.5 loops, which passes "Hit" a second time and "Nobody", at 0.75, just once.
    Step(32, kDt);  // once more per loop
    EXPECT_EQ(r1->hits, (std::vector<int>{7, 7}));
    EXPECT_EQ(log->Count(LogLevel::Error), 1) << "the receiverless event, passed once";
    EXPECT_TRUE(log->Contains("Nobody"));
}

TEST_F(AnimatorTest, UpdateModeChoosesTheClock) {
    struct Case {
        AnimatorUpdateMode mode;
        float timeScale;
        float expected;  // normalised time after 8 frames of a 1 s looping state
    };
    // Eight frames are 0.25 s of real time. Normal multiplies that by the scale, giving 0.25,
    // 0.125 and 0; UnscaledTime ignores the scale and still advances 0.25 while the game stands
    // still.
    for (auto tc :
         {Case{AnimatorUpdateMode::Normal, 1.0f, 0.25f}, Case{AnimatorUpdateMode::Normal, 0.5f, 0.125f},
          Case{AnimatorUpdateMode::Normal, 0.0f, 0.0f},
          Case{AnimatorUpdateMode::UnscaledTime, 0.0f, 0.25f}}) {
        SCOPED_TRACE(std::string(EnumToName(tc.mode)) + " at scale " + std::to_string(tc.timeScale));
        auto* c = AnimatorController::Create("Clock");
        c->AddLayer("Base Layer").AddState("A").loop = true;
        Animator* a = MakeAnimator(c);
        a->updateMode = tc.mode;
        Time::SetTimeScale(tc.timeScale);
        Step(8, kDt);
        EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, tc.expected);
        Object::Destroy(a->gameObject());
        // The scale is global, so it is restored before the next case builds its animator.
        Time::SetTimeScale(1.0f);
        Step(1, kDt);
    }
}

TEST_F(AnimatorTest, ReenablingStartsOverUnlessKeepingState) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keep" : "reset");
        Animator* a = MakeAnimator(Locomotion());
        a->keepAnimatorStateOnDisable = keep;
        a->SetBool("Walk", true);
        Step(1, kDt);
        ASSERT_EQ(StateName(*a), "Walk");
        // No frame runs between the two calls, so the reset has to come from switching the object
        // off and on. It covers the parameters too: without keeping, Walk is false again and the
        // animator is back in Idle.
        a->gameObject()->SetActive(false);
        a->gameObject()->SetActive(true);
        EXPECT_EQ(StateName(*a), keep ? "Walk" : "Idle");
        EXPECT_EQ(a->GetBool("Walk"), keep);
    }
}

// A temporary assets folder found through VANTREL_ASSETS.
class AssetsOverride {
public:
    // The variable belongs to the whole process, so its old value is saved before it is replaced.
    AssetsOverride() {
        if (const char* v = std::getenv("VANTREL_ASSETS")) previous = v;
        setenv("VANTREL_ASSETS", folder.path().c_str(), 1);
    }
    // Runs before the members are destroyed, so the variable stops pointing at the folder while
    // the folder still exists. A variable that was not set is removed, not left behind as an empty
    // string.
    ~AssetsOverride() {
        if (previous)
            setenv("VANTREL_ASSETS", previous->c_str(), 1);
        else
            unsetenv("VANTREL_ASSETS");
    }
    void Write(const std::string& relative, const std::string& text) const {
        auto path = std::filesystem::path(folder.path()) / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before anything loads it.
        std::ofstream(path) << text;
    }

private:
    testing_support::TempFolder folder;
    // Has no value when the variable was not set, which is different from being set to an empty
    // string.
    std::optional<std::string> previous;
};

TEST_F(AnimatorTest, ControllerLoadsFromResourcesByName) {
    // Has to come before Load, which looks up the assets folder through the variable, and stay in
    // scope while the test uses it.
    AssetsOverride assets;
    // Closed comes first and is therefore the starting state. Opening lasts 0.25 s and returns on
    // exit time, the same pattern as Jump in Locomotion.
    assets.Write("resources/animators/Door.json", R"({
        "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Stage", "type": "Int", "default": 2}],
        "states": [
            {"name": "Closed", "loop": true,
             "transitions": [{"to": "Opening", "conditions": [{"mode": "If", "parameter": "Open"}]}]},
            {"name": "Opening", "length": 0.25, "behaviours": [{"type": "CountingBehaviour", "fields": {"label": "door"}}],
             "transitions": [{"to": "Closed", "exitTime": 1}]}
        ]})");
    AnimatorController* c = AnimatorController::Load("animators/Door");
    ASSERT_NE(c, nullptr);
    // The second call must give the same object, not an equal copy.
    EXPECT_EQ(AnimatorController::Load("animators/Door"), c) << "loaded once";
    Animator* a = MakeAnimator(c);
    EXPECT_EQ(a->GetInteger("Stage"), 2);
    a->SetTrigger("Open");
    Step(1, kDt);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Opening"));
    ASSERT_NE(a->GetBehaviour<CountingBehaviour>(), nullptr);
    EXPECT_EQ(a->GetBehaviour<CountingBehaviour>()->label, "door");
    // Eight frames are the whole 0.25 s of Opening, so its exit time of 1 is reached.
    Step(8, kDt);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(AnimatorTest, BrokenControllerDataIsRefusedWithEveryProblem) {
    // Each transition has its own fault: an unknown target, an unknown parameter, an If on a
    // Float, and neither a condition nor an exit time.
    AnimatorController* c = AnimatorController::FromJsonText(R"({
        "parameters": [{"name": "Speed", "type": "Float"}],
        "states": [
            {"name": "Idle", "transitions": [
                {"to": "Nowhere", "exitTime": 1},
                {"to": "Idle", "conditions": [{"mode": "If", "parameter": "Missing"}]},
                {"to": "Idle", "conditions": [{"mode": "If", "parameter": "Speed"}]},
                {"to": "Idle"}]}
        ]})",
                                                             "Broken");
    EXPECT_EQ(c, nullptr);
    // One entry must carry all four problems and the controller's name, so loading can't stop at
    // the first fault it meets.
    ASSERT_EQ(log->Count(LogLevel::Error), 1);
    for (const char* fragment : {"Broken", "Nowhere", "Missing", "does not suit", "needs a condition"}) {
        SCOPED_TRACE(fragment);
        EXPECT_TRUE(log->Contains(fragment));
    }
    // Text that isn't JSON at all is refused the same way: a null result and a message with the
    // given name.
    EXPECT_EQ(AnimatorController::FromJsonText("{not json", "Garbled"), nullptr);
    EXPECT_TRUE(log->Contains("Garbled"));
}

}  // namespace
