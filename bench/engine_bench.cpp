#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

using namespace engine;

// Outside the anonymous namespace and with a subclass, so the compiler cannot prove the dynamic
// type and the plain loop makes real virtual calls.
class Adder : public MonoBehaviour {
    VANTREL_TYPE(Adder, MonoBehaviour)

public:
    long long count = 0;
    // The same work, reached through a plain virtual call.
    virtual void Tick() { ++count; }

private:
    void Update() override { ++count; }
};

class DoubleAdder : public Adder {
    VANTREL_TYPE(DoubleAdder, Adder)

public:
    void Tick() override { count += 2; }
};

namespace {

// Keeps the compiler from seeing the dynamic type, so the plain loop pays for real virtual calls.
[[gnu::noinline]] Adder* Opaque(Adder* a) {
    benchmark::DoNotOptimize(a);
    return a;
}

// Each resume does the plain loop's work: one increment of a member the benchmark reads back.
class Ticker : public MonoBehaviour {
    VANTREL_TYPE(Ticker, MonoBehaviour)

public:
    long long count = 0;
    Routine EveryFrame() {
        for (;;) {
            ++count;
            co_await NextFrame();
        }
    }
    Routine EverySeconds(float seconds) {
        for (;;) {
            ++count;
            co_await WaitForSeconds(seconds);
        }
    }
};

class Receiver : public MonoBehaviour {
    VANTREL_TYPE(Receiver, MonoBehaviour)

public:
    static void Describe(TypeBuilder<Receiver>& t) { t.Message("Damage", &Receiver::Damage); }
    void Damage(float amount) { total += amount; }
    float total = 0;
};
class Filler : public MonoBehaviour {
    VANTREL_TYPE(Filler, MonoBehaviour)
};

void BM_FrameDispatch(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::Create("A")->AddComponent<Adder>();
    engine.clock().timeScale = 0;  // no fixed steps: measure the frame dispatch itself
    engine.Step(0.016f);
    for (auto _ : state) engine.Step(0.016f);
}
BENCHMARK(BM_FrameDispatch)->Arg(10000);

void BM_PlainVirtualLoop(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    int n = static_cast<int>(state.range(0));
    std::vector<Adder*> list;
    for (int i = 0; i < n; ++i) list.push_back(Opaque(GameObject::Create("A")->AddComponent<Adder>()));
    for (auto _ : state) {
        for (Adder* o : list) o->Tick();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000);

constexpr float kFrame = 0.016f;

// Runs frames of 'n' routines started by 'start', and fails the benchmark unless every routine
// resumed once in every timed frame.
template <typename Start>
void RunRoutineFrames(benchmark::State& state, Engine& engine, Start start) {
    int n = static_cast<int>(state.range(0));
    std::vector<Ticker*> tickers;
    for (int i = 0; i < n; ++i) {
        auto* t = GameObject::Create("T")->AddComponent<Ticker>();
        start(*t);
        tickers.push_back(t);
    }
    engine.Step(kFrame);
    auto total = [&] {
        long long sum = 0;
        for (Ticker* t : tickers) sum += t->count;
        return sum;
    };
    long long before = total();
    long long frames = 0;
    for (auto _ : state) {
        engine.Step(kFrame);
        ++frames;
    }
    long long resumed = total() - before;
    benchmark::DoNotOptimize(resumed);
    if (resumed != frames * n) state.SkipWithError("a routine missed a frame");
    state.SetItemsProcessed(resumed);
}

void BM_RoutineTickNextFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    engine.clock().timeScale = 0;  // no fixed steps: measure the routines themselves
    RunRoutineFrames(state, engine, [](Ticker& t) { t.StartRoutine("EveryFrame", t.EveryFrame()); });
}
BENCHMARK(BM_RoutineTickNextFrame)->Arg(10000);

void BM_RoutineTickTimed(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    // Scaled time runs, but no fixed step falls due: the frames hold routine work only.
    engine.clock().fixedDeltaTime = 1e9f;
    // Shorter than a frame, so every wait ends in the next frame.
    RunRoutineFrames(state, engine, [](Ticker& t) { t.StartRoutine("EverySeconds", t.EverySeconds(kFrame * 0.6f)); });
}
BENCHMARK(BM_RoutineTickTimed)->Arg(10000);

void BM_SendMessage(benchmark::State& state) {
    Log::SetEcho(false);
    TypeRegistry::Instance().Register<Receiver>();
    TypeRegistry::Instance().Register<Filler>();
    Engine engine;
    GameObject* g = GameObject::Create("Target");
    for (int i = 0; i < 7; ++i) g->AddComponent<Filler>();
    g->AddComponent<Receiver>();
    for (auto _ : state) g->SendMessage("Damage", 1.0f);
    benchmark::DoNotOptimize(g->GetComponent<Receiver>()->total);
}
BENCHMARK(BM_SendMessage);

void BM_DirectCall(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    GameObject* g = GameObject::Create("Target");
    auto* r = g->AddComponent<Receiver>();
    Receiver* volatile target = r;
    for (auto _ : state) target->Damage(1.0f);
    benchmark::DoNotOptimize(r->total);
}
BENCHMARK(BM_DirectCall);

}  // namespace

BENCHMARK_MAIN();
