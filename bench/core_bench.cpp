/*
 * Times a service lookup through the Locator with twenty distinct service types registered.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"

namespace {

// Each N gives a separate type, so one template supplies all twenty services.
template <int N>
class Manager : public engine::MonoBehaviour {
    VANTREL_TYPE(Manager, engine::MonoBehaviour)
};

// The comma fold runs left to right, so the highest N is added last. The benchmark looks up
// Manager<19> for that reason; change it together with the 20.
template <int... N>
void RegisterManagers(std::integer_sequence<int, N...>) {
    (game::Locator::Add(engine::GameObject::Create("m" + std::to_string(N))->AddComponent<Manager<N>>(),
                        false),
     ...);
}

// A lookup of the last of about twenty registered services: the worst case callers meet.
void LocatorGetLastOfTwenty(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    engine::GameObject::Create("Locator")->AddComponent<game::Locator>();
    RegisterManagers(std::make_integer_sequence<int, 20>());
    for (auto _ : state) benchmark::DoNotOptimize(game::Locator::Get<Manager<19>>());
}
BENCHMARK(LocatorGetLastOfTwenty);

}  // namespace

BENCHMARK_MAIN();
