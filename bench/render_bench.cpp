/*
 * Measures frame drawing in an offscreen OpenGL window. One benchmark builds a block level in code
 * and times the whole frame: events, engine step, drawing and Finish. The other loads a scene by
 * name, runs it until it has settled and pauses the clock around the update, so that drawing and
 * Finish alone are timed. Both need a live Engine and an open window, and both skip with a message
 * when the window can't be opened.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "engine/EngineSetup.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/window/GameWindow.h"

using namespace engine;

namespace {

// A level-sized block scene: a floor, a light, fog and 20 x 20 boxes of eight materials.
void BuildLevel() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition(Vector3(0, 6, -22));
    cam->transform()->SetRotation(Quaternion::Euler(18, 0, 0));
    cam->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
    sun->AddComponent<Light>()->type = LightType::Directional;
    RenderSettings::SetFog(true);
    // The camera stands at z = -22 and the boxes at z = 0 to 38, so they all fall inside the 20 to
    // 80 ramp and are fogged to different degrees.
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(20);
    RenderSettings::SetFogEndDistance(80);
    Material* mats[8];
    for (int i = 0; i < 8; ++i) {
        mats[i] = Material::Create("Standard");
        // Red climbs from 0.3 to 0.86 while green falls from 0.8 to 0.31, so the eight colours
        // differ and stay within 0 to 1.
        mats[i]->SetColor(Color(0.3f + 0.08f * i, 0.8f - 0.07f * i, 0.4f, 1));
    }
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Plane));
    floor->transform()->SetLocalScale(Vector3(6, 1, 6));
    floor->AddComponent<MeshRenderer>()->SetSharedMaterial(mats[0]);
    for (int z = 0; z < 20; ++z)
        for (int x = 0; x < 20; ++x) {
            GameObject* g = GameObject::Create("Box");
            // Boxes stand 2 apart with heights from 0.5 to 2.5. For x = 3, z = 2 the height step
            // is 27 % 5 = 2, giving (-13, 1.5, 4) and material 5. Neighbours in a row or column
            // never share a material.
            g->transform()->SetPosition(
                Vector3(x * 2.0f - 19.0f, 0.5f + ((x * 7 + z * 3) % 5) * 0.5f, z * 2.0f));
            g->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Cube));
            g->AddComponent<MeshRenderer>()->SetSharedMaterial(mats[(x + z) % 8]);
        }
}

// An offscreen 1280 x 720 window without sound.
std::unique_ptr<GameWindow> OpenWindow(std::string& error) {
    WindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.offscreen = true;
    o.audio = false;
    // Callers test for a null window and pass the error text on in their skip message.
    return GameWindow::Open(o, error);
}

void BM_RenderFrame(benchmark::State& state) {
    Log::SetEcho(false);
    RegisterEngineTypes(TypeRegistry::Instance());
    Engine engine;
    BuildLevel();
    std::string error;
    auto window = OpenWindow(error);
    if (!window) {
        state.SkipWithError(("no offscreen OpenGL window: " + error).c_str());
        return;
    }
    for (auto _ : state) {
        window->PollEvents();
        engine.Step(1.0f / 60.0f);
        window->DrawFrame();
        window->Finish();
    }
    state.counters["draw_calls"] = window->stats().drawCalls;
    state.counters["renderers"] = window->stats().renderersDrawn;
    state.SetLabel(window->rendererName());
}
// Wall time is reported because CPU time would leave out whatever the thread spends waiting on the
// graphics driver.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A shipped scene started as the program starts it, settled for two seconds, then drawn with its
// canvases (the HUD of a level) at 1280 x 720: only the drawing is timed, the frame's update is not.
void BM_DrawScene(benchmark::State& state, const char* scene) {
    Log::SetEcho(false);
    // The library calls this function many times, for both captured scenes and each repetition,
    // and they share this flag, so the game types are registered once per process.
    static bool registered = false;
    if (!registered) vantrel::RegisterGameTypes(TypeRegistry::Instance());
    registered = true;
    std::string prefs = (std::filesystem::temp_directory_path() / "vantrel-render-bench").string();
    std::filesystem::create_directories(prefs);
    Prefs::Open(prefs);
    {
        // The engine lives in a block of its own so that it is destroyed before Prefs is closed
        // and the folder removed.
        Engine engine;
        InstallEngineSystems(engine);
        std::string error;
        auto window = OpenWindow(error);
        // The window comes first, and without one the scene is not loaded at all.
        if (!window || !SceneManager::LoadSceneNow(scene)) {
            state.SkipWithError(window ? "the scene does not load" : ("no offscreen OpenGL window: " + error).c_str());
        } else {
            // 120 steps of 1/60 s make the two seconds. The frames are drawn as well, so work done
            // only on first drawing falls outside the timing.
            for (int i = 0; i < 120; ++i) {
                window->PollEvents();
                engine.Step(1.0f / 60.0f);
                window->DrawFrame();
            }
            for (auto _ : state) {
                state.PauseTiming();
                window->PollEvents();
                engine.Step(1.0f / 60.0f);
                state.ResumeTiming();
                window->DrawFrame();
                window->Finish();
            }
            state.counters["draw_calls"] = window->stats().drawCalls;
            state.counters["renderers"] = window->stats().renderersDrawn;
            state.counters["texts"] = static_cast<double>(window->stats().texts.size());
            state.SetLabel(window->rendererName());
        }
        // This runs on the skip path too, where window may already be null; reset does nothing
        // then.
        window.reset();
        engine.Quit();
    }
    Prefs::Close();
    std::filesystem::remove_all(prefs);
}
// The sample room and the mission level with the most to draw, side by side: median of five runs.
BENCHMARK_CAPTURE(BM_DrawScene, SampleRoom, "Sample")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Each repetition enters BM_DrawScene again, so it loads and settles the scene anew in its own
// engine.
BENCHMARK_CAPTURE(BM_DrawScene, HeaviestLevel, "LevelExt-6")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
