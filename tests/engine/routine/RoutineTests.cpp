#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Runner : public MonoBehaviour {
    VANTREL_TYPE(Runner, MonoBehaviour)
    std::vector<std::string> steps;
    int ticks = 0;
    int invoked = 0;

    static void Describe(TypeBuilder<Runner>& t) {
        t.Method("Tick", &Runner::Tick).Method("Count", &Runner::Count);
    }
    void Tick() { ++invoked; }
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
        co_await Child();
        steps.push_back("parent-end");
    }
    Routine Holds(std::shared_ptr<int> token) {
        (void)token;
        for (;;) co_await WaitForSeconds(100.0f);
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

class RoutineTest : public testing_support::EngineFixture {
protected:
    RoutineTest() {
        TypeRegistry::Instance().Register<Runner>();
        runner = Make("Runner")->AddComponent<Runner>();
    }
    Runner* runner;
};

TEST_F(RoutineTest, FirstPartRunsInsideTheStartCall) {
    runner->StartRoutine("Steps", runner->Steps());
    EXPECT_EQ(runner->steps, std::vector<std::string>{"first"});
    Step();
    EXPECT_EQ(runner->steps.back(), "second");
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
    runner->StopRoutine("Count");
    Step(3);
    EXPECT_EQ(runner->ticks, 4);
    EXPECT_EQ(runner->RunningRoutines("Count"), 0);
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesButDisablingDoesNot) {
    runner->StartRoutine("Count", runner->Count());
    runner->SetEnabled(false);
    Step(2);
    EXPECT_EQ(runner->ticks, 3);
    runner->SetEnabled(true);
    runner->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(runner->ticks, 3);
    runner->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(runner->ticks, 3);
    // Starting on an inactive object is refused with an error.
    runner->gameObject()->SetActive(false);
    runner->StartRoutine("Count", runner->Count());
    EXPECT_TRUE(log->Contains("inactive"));
}

TEST_F(RoutineTest, RealSecondsAdvanceAtTimeScaleZeroWhileScaledWaitsAndFixedStepsStandStill) {
    struct FixedCounter : MonoBehaviour {
        int fixedSteps = 0;
        void FixedUpdate() override { ++fixedSteps; }
    };
    auto* counter = runner->gameObject()->AddComponent<FixedCounter>();
    runner->StartRoutine("Scaled", runner->Scaled(0.5f));
    runner->StartRoutine("Real", runner->Real(0.5f));
    Time::SetTimeScale(0);
    int before = counter->fixedSteps;
    RunFor(1.0f);
    EXPECT_EQ(runner->steps, std::vector<std::string>{"real"});
    EXPECT_EQ(counter->fixedSteps, before);
    Time::SetTimeScale(1);
    RunFor(0.6f);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"real", "scaled"}));
    EXPECT_GT(counter->fixedSteps, before);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    runner->StartRoutine("Parent", runner->Parent());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent-start", "child-start"}));
    Step();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndStopped) {
    runner->StartRoutine("Throws", runner->Throws());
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
    EXPECT_EQ(token.use_count(), 2);
    engine.reset();
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineTest, InvokeRepeatAndCancel) {
    runner->Invoke("Tick", 0.1f);
    EXPECT_TRUE(runner->IsInvoking("Tick"));
    RunFor(0.08f);
    EXPECT_EQ(runner->invoked, 0);
    RunFor(0.04f);
    EXPECT_EQ(runner->invoked, 1);
    EXPECT_FALSE(runner->IsInvoking("Tick"));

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

    runner->Invoke("NoSuchMethod", 0.1f);
    EXPECT_TRUE(log->Contains("NoSuchMethod"));
}

}  // namespace
