// One shotgun shot of 100 rays with its hit dispatch, next to the same 100 bare casts, in a scene of
// 200 colliders in front of the camera.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/CoreTypes.h"
#include "game/core/Locator.h"
#include "game/player/PlayerTypes.h"
#include "game/weapons/Weapon.h"

using namespace engine;

namespace {

// 200 boxes scattered 5 to 60 m ahead of the camera within the shot's cone, a fifth of them on the
// enemy layer, and a weapon that fires `rays` rays per shot.
struct ShotScene {
    std::unique_ptr<Engine> engine;
    // Not owned: this struct never deletes it, and it is only used while `engine`, held alongside
    // it, is alive.
    game::Weapon* weapon = nullptr;
    Vector3 eye;
    // One spray direction per ray, drawn ahead of time so that the bare-cast loop does not time
    // their generation.
    std::vector<Vector3> directions;

    explicit ShotScene(int rays) {
        Log::SetEcho(false);
        RegisterEngineTypes(TypeRegistry::Instance());
        game::RegisterCoreTypes(TypeRegistry::Instance());
        game::RegisterPlayerTypes(TypeRegistry::Instance());
        engine = std::make_unique<Engine>();
        InstallPhysics(*engine);
        GameObject::Create("Locator")->AddComponent<game::Locator>();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        cam->transform()->SetPosition({0, 1.5f, 0});
        eye = cam->transform()->position();

        // The fixed seed gives both benchmarks the same sequence of draws, so they run against the
        // same boxes.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> depth(5, 60), across(-0.2f, 0.2f), size(0.5f, 2.0f);
        for (int i = 0; i < 200; ++i) {
            float z = depth(rng);
            GameObject* g = GameObject::Create("Box");
            g->layer = i % 5 == 0 ? 13 : 0;
            // The sideways and vertical offsets scale with depth, which keeps the boxes inside a
            // cone instead of a corridor: at z = 50 they reach at most 0.2 * 50 = 10 m off the
            // axis, at z = 5 only 1 m.
            g->transform()->SetPosition(eye + Vector3(across(rng) * z, across(rng) * z, z));
            g->AddComponent<BoxCollider>()->SetSize({size(rng), size(rng), size(rng)});
        }

        GameObject* gun = GameObject::Create("Shotgun");
        // Inactive while the component is added and its fields are filled in, so that activation
        // further down sees the finished setup.
        gun->SetActive(false);
        weapon = gun->AddComponent<game::Weapon>();
        weapon->id = game::WeaponID::Shotgun;
        weapon->projectileCount = rays;
        weapon->shotSpread = 0.2f;
        // All bits set, so the mask excludes no layer.
        weapon->bulletMask = ~0;
        weapon->_values = {10, 0.1f, 100.0f, 60.0f};
        weapon->bulletsPerClip = weapon->bulletsToReload = 1000000;
        weapon->bulletsLeft = 1000000;
        gun->SetActive(true);
        engine->Step(0.02f);
        // Drawn only after the spread is set and the gun is active.
        for (int i = 0; i < rays; ++i) directions.push_back(weapon->SprayDirection());
    }
};

void BM_ShotResolution(benchmark::State& state) {
    ShotScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The scene is built before the loop, so its setup stays out of the measured time.
        scene.weapon->StartRoutine("FireOneShot", scene.weapon->FireOneShot());
        benchmark::DoNotOptimize(scene.weapon->hitCount);
        benchmark::ClobberMemory();
    }
    // Counts rays, not shots, so the reported rate compares directly with the bare casts.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShotResolution)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_RaycastEngine(benchmark::State& state) {
    ShotScene scene(static_cast<int>(state.range(0)));
    // Range and mask come from the weapon so that these casts use its settings.
    float range = scene.weapon->range();
    int mask = scene.weapon->bulletMask;
    int hits = 0;
    for (auto _ : state) {
        for (const Vector3& d : scene.directions) {
            RaycastHit hit;
            // A hit adds 1 and a miss 0; the total runs on across iterations.
            hits += Physics::Raycast(scene.eye, d, hit, range, mask);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Share of casts that hit: 50 iterations of 100 directions with 3000 hits give 100 * 3000 /
    // 5000 = 60.
    state.counters["hit%"] =
        100.0 * hits / static_cast<double>(state.iterations() * static_cast<int64_t>(scene.directions.size()));
}
BENCHMARK(BM_RaycastEngine)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
