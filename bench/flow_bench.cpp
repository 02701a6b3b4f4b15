// Start-up of the game: the engine from nothing to the first frame of "Menu" (the first scene's
// services and splash included), next to loading the same two scenes in a running engine.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CoreTypes.h"
#include "game/enemies/base/EnemyTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/online/OnlineTypes.h"
#include "game/flow/UIManager.h"
#include "game/player/PlayerTypes.h"
#include "platform/touch/TouchTypes.h"

#include "SceneBenchTypes.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Player data in a folder of its own, so runs start from a fresh device.
void FreshData() {
    static const std::string folder = (std::filesystem::temp_directory_path() / "vantrel-flow-bench").string();
    std::filesystem::create_directories(folder);
    ::setenv("VANTREL_DATA", folder.c_str(), 1);
    engine::Prefs::Open(folder);
    engine::Prefs::DeleteAll();
}

void RegisterTypes() {
    bench_support::RegisterSceneTypes();
}

bool InMenu() { return engine::SceneManager::GetActiveScene().name() == "Menu"; }

void BM_BootToMenu(benchmark::State& state) {
    FreshData();
    int frames = 0;
    for (auto _ : state) {
        RegisterTypes();
        auto engine = std::make_unique<engine::Engine>();
        engine::InstallEngineSystems(*engine);
        if (!engine::SceneManager::LoadSceneNow("Boot")) {
            state.SkipWithError("Boot did not load");
            break;
        }
        frames = 0;
        while (!InMenu() && frames < 600) {
            engine->Step(kFrame);
            ++frames;
        }
        engine->Step(kFrame);  // the menu's first frame
        benchmark::DoNotOptimize(game::UIManager::instance.get());
        state.PauseTiming();
        engine.reset();
        engine::Prefs::DeleteAll();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToMenu)->Unit(benchmark::kMillisecond);

void BM_SceneLoad(benchmark::State& state) {
    FreshData();
    RegisterTypes();
    auto engine = std::make_unique<engine::Engine>();
    engine::InstallEngineSystems(*engine);
    const std::string name = state.range(0) == 0 ? "Boot" : "Menu";
    for (auto _ : state) {
        if (!engine::SceneManager::LoadSceneNow(name)) {
            state.SkipWithError("the scene did not load");
            break;
        }
        engine->Step(kFrame);
        benchmark::DoNotOptimize(&engine::SceneManager::GetActiveScene());
    }
    state.SetLabel(name);
}
BENCHMARK(BM_SceneLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
