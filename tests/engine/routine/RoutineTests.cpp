/*
 * Drives routines, which are coroutines started on a MonoBehaviour, through simulated frames and
 * checks when each one resumes, ends or is stopped. Runner supplies the routines and records how
 * far they get; a test starts some, moves time on with Step or RunFor, and compares the record.
 * StartsInUpdate and Destroyer act from Update, which comes before the routines resume in a frame,
 * so they can change things between those two points. A start call runs a routine up to its first
 * wait, so that part is recorded before any frame passes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Host for the routines under test. They leave their progress in steps or ticks, so a test can see
// how far one got without looking inside it; Holds is watched through the use count of its token
// instead.
class Runner : public MonoBehaviour {
    VANTREL_TYPE(Runner, MonoBehaviour)
    std::vector<std::string> steps;
    int ticks = 0;
    int invoked = 0;

    // Tick and Count are listed because the tests reach them by string, through Invoke("Tick") and
    // StartRoutineByName("Count").
    static void Describe(TypeBuilder<Runner>& t) {
        t.Method("Tick", &Runner::Tick).Method("Count", &Runner::Count);
    }
    void Tick() { ++invoked; }
    // Never ends by itself, so it runs until something stops it. The tick is counted before the
    // wait: starting it gives 1 at once, and each frame it resumes in adds 1.
    Routine Count() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine Steps() {
        steps.push_back("first");
        co_await NextFrame();
        steps.push_back("second");
        co_await WaitForSeconds(1.0f);
        steps.push_back("after-second");
    }
    Routine Scaled(float s) {
        co_await WaitForSeconds(s);
        steps.push_back("scaled");
    }
    Routine Real(float s) {
        co_await WaitForSecondsRealtime(s);
        steps.push_back("real");
    }
    Routine Child() {
        steps.push_back("child-start");
        co_await NextFrame();
        steps.push_back("child-end");
    }
    Routine Parent() {
        steps.push_back("parent-start");
        // The child runs as part of this routine: its first part follows at once, and the parent
        // goes on in the same frame in which the child ends.
        co_await Child();
        steps.push_back("parent-end");
    }
    // The token is taken by value, so the suspended coroutine owns a reference. The use count
    // drops only when the coroutine itself is destroyed, which makes a leaked one visible.
    Routine Holds(std::shared_ptr<int> token) {
        (void)token;
        for (;;) co_await WaitForSeconds(100.0f);
    }
    // Destroys its own object, then goes on to its next wait.
    Routine DestroysItself() {
        co_await NextFrame();
        // Destroying the object does not cut off code that is already running; the routine goes on
        // to its next co_await and is not resumed after that.
        Object::Destroy(gameObject());
        steps.push_back("after-destroy");
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine Throws() {
        // The wait puts the throw into a later resume instead of the start call.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    // The tag is a copy because the coroutine outlives the call that made it, and a reference to a
    // temporary string would dangle after the wait.
    Routine After(float seconds, std::string tag) {
        co_await WaitForSeconds(seconds);
        steps.push_back(std::move(tag));
    }
    // On its first resume it stops "Victim" and starts "Late", in the middle of a batch.
    Routine Boss() {
        co_await NextFrame();
        steps.push_back("boss");
        StopRoutine("Victim");
        // Late runs up to its first wait within this call, so "late-start" is recorded before
        // "boss-after-start".
        StartRoutine("Late", Late());
        steps.push_back("boss-after-start");
        co_await NextFrame();
        steps.push_back("boss-2");
    }
    Routine Victim() {
        for (;;) {
            // Waits before recording, so a "victim" entry can come only from a resume and never
            // from the start call.
            co_await NextFrame();
            steps.push_back("victim");
        }
    }
    Routine Late() {
        steps.push_back("late-start");
        co_await NextFrame();
        steps.push_back("late");
        // Even a wait of zero seconds takes a frame, so "late-0s" comes one frame after "late".
        co_await WaitForSeconds(0);
        steps.push_back("late-0s");
    }
    enum class WaitOf { NextFrame, ZeroSeconds, ZeroRealSeconds, TrueAlready, EndOfFrame };
    // Records nothing until its single wait is over, so an empty steps list means that it has not
    // resumed yet.
    Routine WaitsOnce(WaitOf kind) {
        switch (kind) {
            case WaitOf::NextFrame: co_await NextFrame(); break;
            case WaitOf::ZeroSeconds: co_await WaitForSeconds(0); break;
            case WaitOf::ZeroRealSeconds: co_await WaitForSecondsRealtime(0); break;
            case WaitOf::TrueAlready: co_await WaitUntil([] { return true; }); break;
            case WaitOf::EndOfFrame: co_await WaitForEndOfFrame(); break;
        }
        steps.push_back("woke");
    }
};

// Starts one routine on the runner from inside its own Update, before that frame's routines run.
class StartsInUpdate : public MonoBehaviour {
    VANTREL_TYPE(StartsInUpdate, MonoBehaviour)

public:
    // Must be set before pending, since Update uses it without a check.
    Runner* runner = nullptr;
    Runner::WaitOf kind{};
    bool pending = false;

private:
    void Update() override {
        if (!pending) return;
        // Cleared so that one request starts one routine and not another in every later frame.
        pending = false;
        runner->StartRoutine("WaitsOnce", runner->WaitsOnce(kind));
    }
};

// Destroys its target in its Update, before that frame's routines resume.
class Destroyer : public MonoBehaviour {
    VANTREL_TYPE(Destroyer, MonoBehaviour)

public:
    // Typed as Object so that it can be a whole GameObject or a single component.
    Object* target = nullptr;

private:
    void Update() override {
        if (target) Object::Destroy(target);
        // Forgotten after one use, so the next frame does not destroy the same object again.
        target = nullptr;
    }
};

class RoutineTest : public testing_support::EngineFixture {
protected:
    RoutineTest() {
        TypeRegistry::Instance().Register<Runner>();
        runner = Make("Runner")->AddComponent<Runner>();
    }
    // Not owned by the fixture; a test that resets the engine must not use it afterwards.
    Runner* runner;
};

TEST_F(RoutineTest, FirstPartRunsInsideTheStartCall) {
    runner->StartRoutine("Steps", runner->Steps());
    EXPECT_EQ(runner->steps, std::vector<std::string>{"first"});
    Step();
    EXPECT_EQ(runner->steps.back(), "second");
    // The wait of 1 s began in the frame that recorded "second", so 0.98 s is just short of it and
    // the two frames after that complete it.
    RunFor(0.98f);
    EXPECT_EQ(runner->steps.back(), "second");
    Step(2);
    EXPECT_EQ(runner->steps.back(), "after-second");
}

TEST_F(RoutineTest, StopByNameStopsEveryCopy) {
    runner->StartRoutine("Count", runner->Count());
    runner->StartRoutine("Count", runner->Count());
    EXPECT_EQ(runner->RunningRoutines("Count"), 2);
    EXPECT_EQ(runner->ticks, 2);
    Step();
    EXPECT_EQ(runner->ticks, 4);
    // Both copies must stop: one left running would push ticks past 4 in the next three frames.
    runner->StopRoutine("Count");
    Step(3);
    EXPECT_EQ(runner->ticks, 4);
    EXPECT_EQ(runner->RunningRoutines("Count"), 0);
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesButDisablingDoesNot) {
    runner->StartRoutine("Count", runner->Count());
    // Disabling the behaviour does not pause its routines: the start gave 1 tick and the two
    // frames add 2, which makes 3.
    runner->SetEnabled(false);
    Step(2);
    EXPECT_EQ(runner->ticks, 3);
    runner->SetEnabled(true);
    runner->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(runner->ticks, 3);
    // Deactivation ended the routine for good rather than pausing it, so ticks stays at 3 when the
    // object becomes active again.
    runner->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(runner->ticks, 3);
    // Starting on an inactive object is refused with an error.
    runner->gameObject()->SetActive(false);
    runner->StartRoutine("Count", runner->Count());
    EXPECT_TRUE(log->Contains("inactive"));
}

// Every case leaves a routine waiting and then destroys its component, its object or its parent
// from an Update in the same frame. Since Update comes before the routines resume, a pending
// resume has to be called off at once, not at the end of the frame.
TEST_F(RoutineTest, DestroyStopsTheRoutinesOfWhatItDestroysBeforeTheyResumeThatFrame) {
    enum class Target { OwnObject, Parent, TheComponent };
    struct Case {
        const char* name;
        Target target;
        Runner::WaitOf wait;
    };
    const Case cases[] = {
        {"own object, next frame", Target::OwnObject, Runner::WaitOf::NextFrame},
        {"own object, seconds due now", Target::OwnObject, Runner::WaitOf::ZeroSeconds},
        {"own object, end of frame", Target::OwnObject, Runner::WaitOf::EndOfFrame},
        {"parent, next frame", Target::Parent, Runner::WaitOf::NextFrame},
        {"parent, end of frame", Target::Parent, Runner::WaitOf::EndOfFrame},
        {"the component alone", Target::TheComponent, Runner::WaitOf::NextFrame},
    };
    TypeRegistry::Instance().Register<Destroyer>();
    auto* destroyer = Make("Destroyer")->AddComponent<Destroyer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = Make("Parent");
        GameObject* child = Make("Child");
        child->transform()->SetParent(parent->transform());
        auto* watched = child->AddComponent<Runner>();
        // A second Runner on the same object shows how far the destruction reaches: it must stop
        // along with the object or its parent, but run on when only the watched component is
        // destroyed.
        auto* sibling = child->AddComponent<Runner>();
        watched->StartRoutine("WaitsOnce", watched->WaitsOnce(c.wait));
        sibling->StartRoutine("Count", sibling->Count());
        // Read after the start, which already counted one tick, so a higher value later proves a
        // resume during the frame.
        const int ticks = sibling->ticks;
        // The casts give the branches a common type; GameObject* and Runner* have none that the
        // conditional operator would find.
        destroyer->target = c.target == Target::OwnObject ? static_cast<Object*>(child)
                            : c.target == Target::Parent  ? static_cast<Object*>(parent)
                                                          : static_cast<Object*>(watched);
        Step();
        EXPECT_TRUE(watched->steps.empty()) << "resumed after its destruction in the same frame";
        EXPECT_EQ(sibling->ticks > ticks, c.target == Target::TheComponent)
            << "only the destroyed behaviours stop; a sibling of a destroyed component runs on";
        Object::Destroy(parent);
        Step();
    }

    // A routine that destroys its own object runs on to its next wait, and no further.
    runner->StartRoutine("DestroysItself", runner->DestroysItself());
    Step(3);
    EXPECT_EQ(runner->steps, std::vector<std::string>{"after-destroy"});
}

TEST_F(RoutineTest, RealSecondsAdvanceAtTimeScaleZeroWhileScaledWaitsAndFixedStepsStandStill) {
    struct FixedCounter : MonoBehaviour {
        int fixedSteps = 0;
        void FixedUpdate() override { ++fixedSteps; }
    };
    auto* counter = runner->gameObject()->AddComponent<FixedCounter>();
    runner->StartRoutine("Scaled", runner->Scaled(0.5f));
    runner->StartRoutine("Real", runner->Real(0.5f));
    // The scale is shared state, and it is set to 1 again below. At scale 0 the full second counts
    // for the real wait of 0.5 s, but adds nothing to the scaled one.
    Time::SetTimeScale(0);
    int before = counter->fixedSteps;
    RunFor(1.0f);
    EXPECT_EQ(runner->steps, std::vector<std::string>{"real"});
    EXPECT_EQ(counter->fixedSteps, before);
    Time::SetTimeScale(1);
    // The scaled wait still has its whole 0.5 s to go, so 0.6 s at normal scale is enough to end
    // it.
    RunFor(0.6f);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"real", "scaled"}));
    EXPECT_GT(counter->fixedSteps, before);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    runner->StartRoutine("Parent", runner->Parent());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent-start", "child-start"}));
    // A single frame covers both the end of the child and the rest of the parent; handing control
    // back costs no extra frame.
    Step();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndStopped) {
    runner->StartRoutine("Throws", runner->Throws());
    // The exception is raised in the first of these frames and must not escape from Step, so the
    // second one runs as usual.
    Step(2);
    EXPECT_TRUE(log->Contains("boom"));
    EXPECT_EQ(runner->RunningRoutines("Throws"), 0);
}

TEST_F(RoutineTest, RoutineByNameStartsUnderItsName) {
    runner->StartRoutineByName("Count");
    EXPECT_EQ(runner->RunningRoutines("Count"), 1);
    runner->StopRoutine("Count");
    EXPECT_EQ(runner->RunningRoutines("Count"), 0);
}

TEST_F(RoutineTest, ShuttingTheEngineDownReleasesSuspendedRoutines) {
    auto token = std::make_shared<int>(7);
    runner->StartRoutine("Holds", runner->Holds(token));
    // One reference is held here and one by the suspended routine. If shutting down left the
    // coroutine alive, the count would stay at 2 after the reset.
    EXPECT_EQ(token.use_count(), 2);
    engine.reset();
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineTest, StoppingAndStartingInsideAResumeTakeEffectWithinTheSameBatch) {
    // Boss has to be started first. Its wait then begins before Victim's, so it resumes first and
    // can stop Victim within the same batch.
    runner->StartRoutine("Boss", runner->Boss());
    runner->StartRoutine("Victim", runner->Victim());
    Step();
    // The victim was due later in the same batch: once stopped it does not run. The new routine's
    // first part runs inside the start call; its first wait ends in the next frame.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"boss", "late-start", "boss-after-start"}));
    EXPECT_EQ(runner->RunningRoutines("Victim"), 0);
    Step();
    // Routines resume in the order their waits began: the new routine's before the boss's.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"boss", "late-start", "boss-after-start", "late", "boss-2"}));
    // Late's wait of zero seconds began in the frame before, so it ends here, and the routine
    // finishes with it.
    Step();
    EXPECT_EQ(runner->steps.back(), "late-0s");
    EXPECT_EQ(runner->RunningRoutines("Late"), 0);
}

TEST_F(RoutineTest, AWaitBegunInAFrameEndsInALaterOneEvenWhenAlreadyOver) {
    auto* starter = runner->gameObject()->AddComponent<StartsInUpdate>();
    starter->runner = runner;
    Step();  // the starter's own first frame
    const std::pair<Runner::WaitOf, const char*> cases[] = {{Runner::WaitOf::NextFrame, "next frame"},
                                                            {Runner::WaitOf::ZeroSeconds, "zero seconds"},
                                                            {Runner::WaitOf::ZeroRealSeconds, "zero real seconds"},
                                                            {Runner::WaitOf::TrueAlready, "predicate already true"}};
    for (auto [kind, label] : cases) {
        SCOPED_TRACE(label);
        runner->steps.clear();
        starter->kind = kind;
        starter->pending = true;
        // Update starts the routine in this frame, before the waiting ones are resumed. The new
        // wait must outlast that pass even though its condition already holds, and end in the next
        // frame.
        Step();
        EXPECT_TRUE(runner->steps.empty());
        Step();
        EXPECT_EQ(runner->steps, std::vector<std::string>{"woke"});
    }
}

TEST_F(RoutineTest, ATimedWaitEndsOnTheFirstFrameWhoseTimeReachesItsDeadline) {
    struct Case {
        const char* name;
        float seconds;
        float frame;
        bool real;
        int frames;
    };
    // 25 frames of 0.02f sum to 0.49999999, three of 0.1f to 0.3000000045 (below 0.3f): both are
    // on the deadline, not a frame short of it.
    const Case cases[] = {
        {"0.5 s at 0.02 s frames", 0.5f, 0.02f, false, 25},
        {"0.5 real s at 0.02 s frames", 0.5f, 0.02f, true, 25},
        {"0.3 s at 0.1 s frames", 0.3f, 0.1f, false, 3},
        {"1 s at 0.1 s frames", 1.0f, 0.1f, false, 10},
        {"0.5 s at 0.03 s frames: 0.48 is short", 0.5f, 0.03f, false, 17},
        {"0.05 s at 1/60 s frames: 0.0500000015 is enough", 0.05f, 1.0f / 60.0f, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner->steps.clear();
        runner->StartRoutine(c.real ? runner->Real(c.seconds) : runner->Scaled(c.seconds));
        int frames = 0;
        // The limit makes a wait that never ends fail the count below instead of hanging the test.
        while (runner->steps.empty() && frames < 1000) {
            Step(1, c.frame);
            ++frames;
        }
        // For 0.5 s in frames of 0.03 s, 16 frames reach only 0.48 and the 17th reaches 0.51, so
        // 17 are expected.
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(RoutineTest, TimedWaitsEndInDeadlineOrder) {
    // Filed out of order, some share a deadline; all end within one frame.
    const std::pair<float, const char*> waits[] = {{0.05f, "c"}, {0.01f, "a"}, {0.03f, "b"}, {0.01f, "a2"}, {0.07f, "d"}};
    for (auto [seconds, tag] : waits) runner->StartRoutine(runner->After(seconds, tag));
    // One frame of 0.1 s passes every deadline, the longest being 0.07 s, so only the order of
    // waking is tested. The two waits of 0.01 s share a deadline and wake in the order they were
    // started: "a", then "a2".
    Step(1, 0.1f);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"a", "a2", "b", "c", "d"}));
}

TEST_F(RoutineTest, AStoppedTimedWaitDoesNotWakeTheRoutineStartedAfterIt) {
    // The second routine may take over the first one's bookkeeping; the old deadline must not
    // wake it.
    runner->StartRoutine("Short", runner->After(0.05f, "short"));
    runner->StopRoutine("Short");
    runner->StartRoutine("Long", runner->After(1.0f, "long"));
    // Goes past the stopped deadline of 0.05 s but not the live one of 1 s. After records its tag
    // as soon as it is woken, so a stray wake would show up as an early "long".
    RunFor(0.5f);
    EXPECT_TRUE(runner->steps.empty());
    EXPECT_EQ(runner->RunningRoutines("Long"), 1);
    RunFor(0.6f);
    EXPECT_EQ(runner->steps, std::vector<std::string>{"long"});
}

TEST_F(RoutineTest, InvokeRepeatAndCancel) {
    runner->Invoke("Tick", 0.1f);
    EXPECT_TRUE(runner->IsInvoking("Tick"));
    // 0.08 s is short of the 0.1 s delay, and the further 0.04 s brings the total to 0.12 s. A
    // single Invoke is no longer pending once it has fired.
    RunFor(0.08f);
    EXPECT_EQ(runner->invoked, 0);
    RunFor(0.04f);
    EXPECT_EQ(runner->invoked, 1);
    EXPECT_FALSE(runner->IsInvoking("Tick"));

    // The first call has no delay and the rest follow every 0.1 s, so 0.51 s allows up to 6. The
    // counter already stood at 1 from the call above, hence the upper bound of 7.
    runner->InvokeRepeating("Tick", 0.0f, 0.1f);
    RunFor(0.51f);
    EXPECT_GE(runner->invoked, 5);
    EXPECT_LE(runner->invoked, 7);
    runner->CancelInvoke("Tick");
    int n = runner->invoked;
    RunFor(0.5f);
    EXPECT_EQ(runner->invoked, n);

    // A zero period repeats once per frame.
    runner->InvokeRepeating("Tick", 0.0f, 0.0f);
    Step(5);
    EXPECT_EQ(runner->invoked, n + 5);
    runner->CancelInvoke();

    // The log is checked without a frame in between, so the name is looked up when Invoke is
    // called, not when the delay runs out.
    runner->Invoke("NoSuchMethod", 0.1f);
    EXPECT_TRUE(log->Contains("NoSuchMethod"));
}

}  // namespace
