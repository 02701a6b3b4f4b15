#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/SampleTypes.h"
#include "engine/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "engine/window/GameWindow.h"
#include "game/core/CoreTypes.h"
#include "game/core/LaunchController.h"
#include "game/devtools/AIPlayerRun.h"
#include "game/devtools/DevtoolsTypes.h"
#include "game/devtools/FPSDisplay.h"
#include "game/enemies/base/EnemyTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/online/OnlineTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/voxel/VoxelTypes.h"
#include "platform/touch/TouchTypes.h"
#include "engine/analytics/Analytics.h"
#include "platform/analytics/AnalyticsFileSink.h"

namespace vantrel {

namespace {

constexpr int kBadStart = 2;

std::string BuildListText() {
    std::string text;
    for (auto& name : engine::SceneManager::BuildList()) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "(empty)" : text;
}

}  // namespace

void RegisterGameTypes(engine::TypeRegistry& registry) {
    engine::RegisterEngineTypes(registry);
    RegisterSampleTypes(registry);
    game::RegisterCoreTypes(registry);
    platform::RegisterTouchTypes(registry);
    game::RegisterPlayerTypes(registry);
    game::RegisterEnemyTypes(registry);
    game::RegisterFlowTypes(registry);
    game::RegisterOnlineTypes(registry);
    game::RegisterVoxelTypes(registry);
    game::RegisterDevtoolsTypes(registry);
}

int RunGame(const AppOptions& options) {
    engine::Random::InitState(options.seed);
    engine::WebRequest::SetOffline(options.offline);
    RegisterGameTypes(engine::TypeRegistry::Instance());

    engine::Engine engine;
    // Input (whose BeforeUpdate runs Input::BeginFrame), scene loading, physics and the rest.
    engine::InstallEngineSystems(engine);
    // The run's analytics events go to a file in the data folder (docs/analytics.md).
    platform::AnalyticsFileSink analytics(platform::AnalyticsFileSink::Options{});
    engine::Analytics::SetSink(&analytics);
    struct SinkRemover {
        ~SinkRemover() { engine::Analytics::SetSink(nullptr); }
    } removeSink;

    std::string scene = options.scene;
    if (scene.empty()) {
        if (engine::SceneManager::BuildList().empty()) {
            engine::Log::Error("vantrel: the build list (assets/scenes/build.json) names no scene to start");
            return kBadStart;
        }
        scene = engine::SceneManager::BuildList().front();
    }
    if (engine::SceneManager::GetBuildIndexByScenePath(scene) < 0) {
        engine::Log::Error("vantrel: unknown scene '" + scene + "'; the build list has " + BuildListText());
        return kBadStart;
    }
    if (!engine::SceneManager::LoadSceneNow(scene)) {
        engine::Log::Error("vantrel: scene '" + scene + "' could not be loaded (see above)");
        return kBadStart;
    }

    // The developer run puts the bot on the level's player; it is never part of a normal run.
    game::AIPlayerRun botRun;
    if (options.bot && !botRun.Attach()) return kBadStart;

    engine::InputScript script;
    bool scripted = !options.inputScript.empty();
    if (scripted && !script.Load(options.inputScript)) {
        engine::Log::Error("vantrel: cannot read the input script '" + options.inputScript + "'");
        return kBadStart;
    }

    AppDisplay display = ChooseDisplay(options, DisplayPresent());
    std::unique_ptr<engine::GameWindow> window;
    if (display != AppDisplay::Headless) {
        engine::WindowOptions w;
        w.offscreen = display == AppDisplay::Offscreen;
        w.audio = options.screenshot.empty();
        std::string error;
        window = engine::GameWindow::Open(w, error);
        if (!window && !options.screenshot.empty()) {
            engine::Log::Error("vantrel: cannot draw the screenshot: " + error);
            return kBadStart;
        }
        if (!window) engine::Log::Warning("vantrel: no window (" + error + "); running headless");
    }

    // A window run lasts until the window closes; frames then take the time they really took.
    int frames = options.frames < 0 ? (window ? -1 : 600) : options.frames;
    bool realTime = window && options.screenshot.empty() && options.frames < 0;
    auto last = std::chrono::steady_clock::now();
    // A player's window shows its frame rate in the top-left corner; screenshots stay clean. The
    // display sits on the launch object, where the settings switch looks for it, so every run can
    // switch it on and off.
    {
        game::LaunchController* launch = game::LaunchController::Instance.Alive();
        engine::GameObject* holder = launch ? launch->gameObject() : nullptr;
        if (!holder) {
            holder = engine::GameObject::Create("Frame Rate");
            engine::Object::DontDestroyOnLoad(holder);
        }
        holder->AddComponent<game::FPSDisplay>()->SetEnabled(realTime);
    }
    for (int i = 0; (frames < 0 || i < frames) && !engine::Application::QuitRequested(); ++i) {
        if (window && !window->PollEvents()) break;
        // Injected before the frame's input system begins the frame, so this frame's updates see it.
        if (scripted) script.Apply(i, static_cast<float>(engine.clock().unscaledTime));
        float dt = options.frameDt;
        if (realTime) {
            auto now = std::chrono::steady_clock::now();
            dt = std::clamp(std::chrono::duration<float>(now - last).count(), 1e-4f, 0.1f);
            last = now;
        }
        engine.Step(dt);
        if (window) window->DrawFrame();
        if (options.bot) {
            botRun.Poll();
            if (botRun.Finished()) break;
        }
    }
    if (window && !options.screenshot.empty()) {
        if (!window->SaveScreenshot(options.screenshot)) return kBadStart;
        engine::Log::Info("vantrel: wrote " + options.screenshot + " (" + std::to_string(window->width()) +
                          "x" + std::to_string(window->height()) + ", " +
                          std::to_string(window->stats().drawCalls) + " draw calls)");
    }
    if (options.bot) std::printf("%s\n", game::FormatOutcome(botRun.Outcome()).c_str());
    // Components save and close here, while every scene is still loaded.
    engine.Quit();
    engine::Log::Info("vantrel: ran " + std::to_string(engine::Time::frameCount()) + " frames; scene " +
                      engine::SceneManager::GetActiveScene().name());
    return 0;
}

}  // namespace vantrel
