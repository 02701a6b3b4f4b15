/*
 * Times ray casts and fixed physics steps. The two ray benchmarks build the same seeded RayScene
 * and send the same rays, one through the engine's Physics::Raycast and the other straight into
 * the Bullet world beneath it, so the gap between them is the cost of the engine's layer. The step
 * benchmark drops a grid of crates on a floor and advances PhysicsSystem directly, putting the
 * crates back at intervals with the clock paused. An Engine with physics installed has to exist
 * before objects are created, and it must outlive the raw pointers the benchmarks keep.
 */
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "physics/PhysicsWorld.h"

using namespace engine;

namespace {

struct Ray3 {
    Vector3 origin, direction;
};

// 'count' static boxes of mixed sizes and turns in a 100 x 20 x 100 m volume, and as many rays
// through it, from one seed so both ray benchmarks see the same work.
struct RayScene {
    std::unique_ptr<Engine> engine;
    std::vector<Ray3> rays;
    static constexpr float kLength = 50.0f;

    explicit RayScene(int count) {
        Log::SetEcho(false);
        engine = std::make_unique<Engine>();
        InstallPhysics(*engine);
        // Boxes and rays draw from this one generator, so an extra draw anywhere shifts all values
        // after it and makes results incomparable with earlier runs.
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-50, 50), y(0, 20), size(0.5f, 3.0f), angle(0, 360), unit(-1, 1);
        for (int i = 0; i < count; ++i) {
            GameObject* g = GameObject::Create("Box");
            g->transform()->SetPosition({x(rng), y(rng), x(rng)});
            g->transform()->SetEulerAngles({0, angle(rng), 0});
            g->AddComponent<BoxCollider>()->SetSize({size(rng), size(rng), size(rng)});
        }
        for (int i = 0; i < count; ++i) {
            // Scaling y by 0.3 keeps the rays mostly level, so they travel along the wide volume
            // instead of soon leaving its 20 m height.
            Vector3 d(unit(rng), unit(rng) * 0.3f, unit(rng));
            rays.push_back({{x(rng), y(rng), x(rng)}, d.normalized()});
        }
        engine->Step(0.02f);
    }
};

void BM_RaycastEngine(benchmark::State& state) {
    RayScene scene(static_cast<int>(state.range(0)));
    int hits = 0;
    for (auto _ : state) {
        for (const Ray3& r : scene.rays) {
            RaycastHit hit;
            hits += Physics::Raycast(r.origin, r.direction, hit, RayScene::kLength);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.rays.size()));
    // The hits add up over all iterations, so the divisor does too: 400 hits per pass of 1000 rays
    // over 10 iterations is 4000 of 10000, or 40%.
    state.counters["hit%"] = 100.0 * hits / static_cast<double>(state.iterations() * scene.rays.size());
}
BENCHMARK(BM_RaycastEngine)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_RaycastBullet(benchmark::State& state) {
    RayScene scene(static_cast<int>(state.range(0)));
    // The reference is borrowed from the engine inside scene, which therefore has to live until
    // the last cast.
    btDiscreteDynamicsWorld& world = PhysicsSystem::Current()->FindWorld(scene.engine->ActiveScene())->dynamics();
    int hits = 0;
    for (auto _ : state) {
        for (const Ray3& r : scene.rays) {
            btVector3 from(r.origin.x, r.origin.y, r.origin.z);
            // Bullet takes two end points, not a direction and a length. The direction is a unit
            // vector, so the segment is exactly kLength long.
            btVector3 to = from + btVector3(r.direction.x, r.direction.y, r.direction.z) * RayScene::kLength;
            // The callback remembers the closest hit fraction so far, so each ray needs a new one;
            // a reused one would hide hits farther than an earlier ray's.
            btCollisionWorld::ClosestRayResultCallback result(from, to);
            world.rayTest(from, to, result);
            hits += result.hasHit();
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.rays.size()));
    state.counters["hit%"] = 100.0 * hits / static_cast<double>(state.iterations() * scene.rays.size());
}
BENCHMARK(BM_RaycastBullet)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Adds up contact points on enter and stay, and one for each exit, so calls is a measure of
// contact work and not a count of callbacks.
class ContactCounter : public MonoBehaviour {
    VANTREL_TYPE(ContactCounter, MonoBehaviour)
    long long calls = 0;

private:
    void OnCollisionEnter(const Collision& c) override { calls += c.contactCount(); }
    void OnCollisionStay(const Collision& c) override { calls += c.contactCount(); }
    void OnCollisionExit(const Collision&) override { ++calls; }
};

void BM_PhysicsStep(benchmark::State& state) {
    Log::SetEcho(false);
    auto engine = std::make_unique<Engine>();
    InstallPhysics(*engine);
    GameObject* floor = GameObject::Create("Floor");
    // Half of the floor's height of 1 below zero puts its top face at y = 0.
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
    auto count = static_cast<int>(state.range(0));
    std::vector<Rigidbody*> bodies;
    std::vector<Vector3> start;
    std::vector<ContactCounter*> counters;
    // Crate 234 lands in column 4, row 3, layer 2, at (-0.8, 2.75, -2.1), turned by 234 * 7 % 40 =
    // 38 degrees.
    for (int i = 0; i < count; ++i) {
        GameObject* g = GameObject::Create("Crate");
        // Columns of five, slightly apart, so the pile keeps settling.
        Vector3 p((i % 10) * 1.3f - 6.0f, 0.55f + (i / 100) * 1.1f, ((i / 10) % 10) * 1.3f - 6.0f);
        g->transform()->SetPosition(p);
        g->transform()->SetEulerAngles({0, static_cast<float>(i * 7 % 40), 0});
        g->AddComponent<BoxCollider>();
        bodies.push_back(g->AddComponent<Rigidbody>());
        counters.push_back(g->AddComponent<ContactCounter>());
        start.push_back(p);
    }
    PhysicsSystem* physics = PhysicsSystem::Current();
    // Restores the poses given above; the yaw formula must stay the same in both places.
    // Velocities are cleared too, or the crates would carry their old motion into the new run.
    auto reset = [&] {
        for (int i = 0; i < count; ++i) {
            bodies[static_cast<size_t>(i)]->SetPosition(start[static_cast<size_t>(i)]);
            bodies[static_cast<size_t>(i)]->SetRotation(Quaternion::Euler(0, static_cast<float>(i * 7 % 40), 0));
            bodies[static_cast<size_t>(i)]->SetVelocity(Vector3::zero());
            bodies[static_cast<size_t>(i)]->SetAngularVelocity(Vector3::zero());
        }
        for (int s = 0; s < 5; ++s) physics->FixedStep(0.02f);
    };
    reset();
    int64_t steps = 0;
    for (auto _ : state) {
        // Settling piles fall asleep; start over before they do.
        if (++steps % 50 == 0) {
            // Fifty steps of 0.02 s are one simulated second. The pause keeps the reset and its
            // five settling steps out of the measured time.
            state.PauseTiming();
            reset();
            state.ResumeTiming();
        }
        physics->FixedStep(0.02f);
    }
    long long calls = 0;
    for (ContactCounter* c : counters) calls += c->calls;
    state.counters["contacts/step"] = static_cast<double>(calls) / static_cast<double>(steps + 1);
}
BENCHMARK(BM_PhysicsStep)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
