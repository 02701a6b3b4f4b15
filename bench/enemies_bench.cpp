// One frame of the first level (fixed steps, navigation, state machines, shots) with a number
// of living enemies hunting the player; one frame of the largest level as shipped, with the player
// standing and with the test bot playing him.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/WebRequest.h"
#include "game/core/CoreTypes.h"
#include "game/devtools/AIPlayerRun.h"
#include "game/devtools/DevtoolsTypes.h"
#include "game/enemies/base/Enemy.h"
#include "game/enemies/base/EnemyTypes.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/flow/FlowTypes.h"
#include "game/online/OnlineTypes.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerTypes.h"
#include "platform/touch/TouchTypes.h"

#include "SceneBenchTypes.h"

namespace {

void RegisterTypes() {
    game::RegisterDevtoolsTypes(bench_support::RegisterSceneTypes());  // and the test bot
}

struct Level {
    std::unique_ptr<engine::Engine> engine;
    game::FPSPlayer* player = nullptr;

    explicit Level(int enemies) {
        RegisterTypes();
        engine = std::make_unique<engine::Engine>();
        engine::InstallEngineSystems(*engine);
        engine::Random::InitState(11);
        engine::SceneManager::LoadScene("Level1");
        engine->Step(0.02f);
        // The player's gun is not measured here (and without the HUD it has nothing to show).
        engine::Object::Destroy(engine::GameObject::Find("FPS Weapons"));
        // Only the enemies under test: the level's own and its spawner go.
        auto* container = engine::FindObjectOfType<game::EnemyManager>();
        for (int i = container->transform()->childCount(); i-- > 0;)
            engine::Object::Destroy(container->transform()->GetChild(i)->gameObject());
        engine->Step(0.02f);
        engine::GameObject* templ = engine::Prefabs::Load("BaseEnemy")->root();
        for (int i = 0; i < enemies; ++i) {
            // Rows on the far side of the dividing wall, all within hearing of the player.
            engine::Vector3 at(-12.0f + 3.0f * static_cast<float>(i % 9), 0, 4.0f + 3.0f * static_cast<float>(i / 9));
            engine::GameObject* copy = engine::GameObject::Instantiate(templ, at, engine::Quaternion::identity());
            copy->transform()->SetParent(container->transform(), true);
        }
        container->FindEnemies();
        container->SetEnemies();
        player = engine::FindObjectOfType<game::FPSPlayer>();
        player->GetComponent<engine::Rigidbody>()->SetPosition({0, 1.1f, -4});
        // Let them notice the player and come for him before measuring.
        for (int i = 0; i < 300; ++i) Frame();
    }
    void Frame() {
        player->hitPoints = 100000.0f;  // the player outlives any number of frames
        engine->Step(1.0f / 60.0f);
    }
};

void BM_LevelFrame(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        level.Frame();
        benchmark::ClobberMemory();
    }
    state.counters["enemies"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

constexpr const char* kLargestLevel = "LevelExt-6";

/// The largest level as shipped, its player standing (bot 0) or played by the test bot (bot 1).
/// Both keep the player alive, and both start the level again every 20 s of play (outside the
/// timing), so the measured frames are all from the same stretch of the level, its enemies alive.
struct ShippedLevel {
    std::unique_ptr<engine::Engine> engine;
    game::AIPlayerRun run;
    bool bot;
    int frames = 0;

    explicit ShippedLevel(bool withBot) : bot(withBot) {
        RegisterTypes();
        engine = std::make_unique<engine::Engine>();
        engine::InstallEngineSystems(*engine);
        engine::WebRequest::SetOffline(true);  // the level's probes end at once, the same for both
        Start();
    }
    void Start() {
        engine::Random::InitState(11);
        engine::SceneManager::LoadSceneNow(kLargestLevel);
        run = game::AIPlayerRun();
        if (bot) run.Attach();
        frames = 0;
        // Past the level's start and the bot's switch-on.
        for (int i = 0; i < 120; ++i) Frame();
    }
    void Frame() {
        if (auto* player = engine::FindObjectOfType<game::FPSPlayer>()) player->hitPoints = player->maximumHitPoints;
        engine->Step(1.0f / 60.0f);
        if (bot) run.Poll();
        ++frames;
    }
};

void BM_LargestLevelFrame(benchmark::State& state) {
    ShippedLevel level(state.range(0) != 0);
    for (auto _ : state) {
        if (level.frames >= 1200) {
            state.PauseTiming();
            level.Start();
            state.ResumeTiming();
        }
        level.Frame();
        benchmark::ClobberMemory();
    }
    state.counters["bot"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LargestLevelFrame)->ArgName("bot")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
