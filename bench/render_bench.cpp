#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/EngineSetup.h"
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
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(20);
    RenderSettings::SetFogEndDistance(80);
    Material* mats[8];
    for (int i = 0; i < 8; ++i) {
        mats[i] = Material::Create("Standard");
        mats[i]->SetColor(Color(0.3f + 0.08f * i, 0.8f - 0.07f * i, 0.4f, 1));
    }
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Plane));
    floor->transform()->SetLocalScale(Vector3(6, 1, 6));
    floor->AddComponent<MeshRenderer>()->SetSharedMaterial(mats[0]);
    for (int z = 0; z < 20; ++z)
        for (int x = 0; x < 20; ++x) {
            GameObject* g = GameObject::Create("Box");
            g->transform()->SetPosition(
                Vector3(x * 2.0f - 19.0f, 0.5f + ((x * 7 + z * 3) % 5) * 0.5f, z * 2.0f));
            g->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Cube));
            g->AddComponent<MeshRenderer>()->SetSharedMaterial(mats[(x + z) % 8]);
        }
}

void BM_RenderFrame(benchmark::State& state) {
    Log::SetEcho(false);
    RegisterEngineTypes(TypeRegistry::Instance());
    Engine engine;
    BuildLevel();
    WindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.offscreen = true;
    o.audio = false;
    std::string error;
    auto window = GameWindow::Open(o, error);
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
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
