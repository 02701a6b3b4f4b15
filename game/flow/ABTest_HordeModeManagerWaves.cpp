// The waves: intro countdown, spawning, the end watch, item drops, the banner and the finish.
#include <cmath>
#include <memory>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/WaitForRealSeconds.h"
#include "game/enemies/base/Enemy.h"
#include "game/enemies/drone/FlyingMovementController.h"
#include "game/enemies/drone/FlyingObjectStatesController.h"
#include "game/enemies/helicopter/HelicopterStatesController.h"
#include "game/enemies/soldier/AI.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/enemies/spider/SpiderbotController.h"
#include "game/enemies/tank/TankIdle.h"
#include "game/enemies/tank/TankStateController.h"
#include "game/flow/ABTest_HordeModeManager.h"
#include "game/flow/IWaveAnalytics.h"

namespace game {

namespace {
/// A live enemy of any family: the navigation-mesh soldiers and spider-bots, the older soldier,
/// the tank (whose wiring parent outlives its body), the helicopter and the drone.
bool HoldsLiveEnemy(const engine::GameObject* g) {
    // An inactive object counts as no enemy, so a wave can end while switched-off bodies still sit
    // in the container.
    if (!engine::Object::IsAlive(g) || !g->activeInHierarchy()) return false;
    return g->GetComponentInChildren<BaseEnemy>() || g->GetComponentInChildren<AI>() ||
           g->GetComponentInChildren<SpiderbotController>() || g->GetComponentInChildren<TankStateController>() ||
           g->GetComponentInChildren<HelicopterStatesController>() ||
           g->GetComponentInChildren<FlyingObjectStatesController>();
}

template <typename T>
T* RandomLive(const std::vector<engine::Ref<T>>& list) {
    // One pick, no second try: a list with a single live entry among dead ones can still give
    // nullptr, so callers check the result even when the list has entries. The index stays in
    // range because Range leaves out its upper bound.
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].Alive();
}
}  // namespace

const std::vector<engine::Ref<engine::GameObject>>& ABTest_HordeModeManager::WaveList(int wave) const {
    // Index 0 has no case of its own: it and an index outside 0 to 9 get the first wave's list.
    switch (wave) {
        case 1: return wave2Enemies;
        case 2: return wave3Enemies;
        case 3: return wave4Enemies;
        case 4: return wave5Enemies;
        case 5: return wave6Enemies;
        case 6: return wave7Enemies;
        case 7: return wave8Enemies;
        case 8: return wave9Enemies;
        case 9: return wave10Enemies;
        default: return wave1Enemies;
    }
}

float ABTest_HordeModeManager::SpawnRate() {
    if (currentWave < 0 || currentWave >= static_cast<int>(wavesSpawnRate.size())) {
        missing.Error("ABTest_HordeModeManager: wavesSpawnRate has no entry for this wave; 1 s is used", this);
        return 1.0f;
    }
    float rate = wavesSpawnRate[static_cast<size_t>(currentWave)];
    // Zero passes, since the wave's total bounds the spawn loop; a negative, infinite or NaN rate
    // becomes 1 s.
    if (!std::isfinite(rate) || rate < 0.0f) {
        missing.Error("ABTest_HordeModeManager: a wave spawn rate is not a positive number; 1 s is used", this);
        return 1.0f;
    }
    return rate;
}

int ABTest_HordeModeManager::WaveTotal() {
    if (currentWave < 0 || currentWave >= static_cast<int>(wavesNumberOfTotalEnemies.size())) {
        missing.Error("ABTest_HordeModeManager: wavesNumberOfTotalEnemies has no entry for this wave; it spawns none",
                      this);
        // With a total of 0 the spawner finishes at its first check, so missing data shortens the
        // wave instead of stopping the mode.
        return 0;
    }
    return wavesNumberOfTotalEnemies[static_cast<size_t>(currentWave)];
}

engine::GameObject* ABTest_HordeModeManager::GetCorrectEnemy() { return RandomLive(WaveList(currentWave)); }

engine::Routine ABTest_HordeModeManager::Counter() {
    // Both flags must be down before the spawner runs: the first spawn starts the end watch only
    // while watchStarted is false, and the watch reads spawnFinished to tell whether spawning is
    // still going on.
    spawnFinished = false;
    watchStarted = false;
    Trigger("startWave");
    Write(waveNumberTxt, "wave_number_text", std::to_string(currentWave + 1));
    if (IWaveAnalytics* analytics = IWaveAnalytics::instance()) analytics->WaveStarted(currentWave + 1);
    co_await engine::WaitForSeconds(0.5f);
    // Shows 3, 2, 1, 0 for a second each; with the half second before it, the spawner starts 4.5 s
    // of game time after the wave is announced.
    for (int shown = 3; shown >= 0; --shown) {
        Write(waveTimerTxt, "wave_timer_text", std::to_string(shown));
        co_await engine::WaitForSeconds(1.0f);
    }
    Trigger("finishCounter");
    // One spawner at a time: a spawner of the wave before never runs into this one.
    StopRoutine("SpawnController");
    StartRoutine("SpawnController", SpawnController());
}

engine::Routine ABTest_HordeModeManager::SpawnController() {
    for (;;) {
        // The wait comes before each check, the first included. With a rate of 2 s and a total of
        // 3, enemies come at 2, 4 and 6 s, and spawning is declared finished at 8 s.
        co_await engine::WaitForSeconds(SpawnRate());
        engine::Log::Info("CURRENT WAVE " + std::to_string(currentWave), this);
        if (enemyCounter < WaveTotal()) {
            SpawnEnemy();
            continue;
        }
        engine::Log::Info("The wave has finished spawning", this);
        FinishSpawning();
        co_return;
    }
}

void ABTest_HordeModeManager::SpawnEnemy() {
    engine::GameObject* container = enemyManagerObject.Alive();
    EnemyManager* manager = enemyManager.Alive();
    engine::GameObject* original = GetCorrectEnemy();
    // A failed spawn still counts, so a wave with broken data finishes spawning instead of
    // retrying for ever.
    ++enemyCounter;
    if (!container || !manager) {
        missing.Error("ABTest_HordeModeManager: no enemy container; nothing spawns", this);
        return;
    }
    if (!original) {
        missing.Error("ABTest_HordeModeManager: the wave's enemy list is empty; nothing spawns", this);
        return;
    }
    // The point is picked once and used for the copy, the agent and the rotation, so all three
    // agree.
    engine::Transform* point = RandomLive(spawnPoints);
    if (!point) {
        missing.Error("ABTest_HordeModeManager: no spawn point; enemies appear at the container", this);
        point = container->transform();
    }
    engine::GameObject* copy =
        engine::GameObject::Instantiate(original, point->position(), point->rotation(), container->transform());
    if (!copy) return;
    // An agent keeps its own position on the navigation mesh, so it is moved to the spawn point as
    // well as the object.
    if (auto* agent = copy->GetComponentInChildren<engine::NavMeshAgent>()) agent->Warp(point->position());
    baseEnemy = copy->GetComponentInChildren<BaseEnemy>();
    HandPatrolRoutes(copy);
    // Only the navigation-mesh enemies have the distance record; the other families hunt by their own ranges.
    if (Enemy* enemy = copy->GetComponentInChildren<Enemy>()) {
        enemy->distance().follow = 1000.0f;
        enemy->distance().listen = 1000.0f;
    }
    if (platform::OffScreenIndicator* indicator = Indicator()) {
        indicator->AddIndicator(copy->transform());
        if (Enemy* enemy = copy->GetComponentInChildren<Enemy>()) enemy->OffScreenScript = indicator;
        engine::Log::Info("AddEnemyToOffScreen.......................", this);
    }
    // The manager looks through the container again only now, when the copy is already a child
    // with its route, ranges and indicator set.
    manager->FindEnemies();
    manager->SetEnemies();
    RefreshEnemies();
    // The first enemy that really appears starts the watch, so the wave can be checked for its end
    // while others are still to come. The early returns above skip this; FinishSpawning then
    // starts it.
    if (!watchStarted) StartWatch();
}

// A template cannot point at the yard's waypoints, so a spawned drone or tank gets the children of
// the yard's "DroneWaypoints" or "TankWaypoints" as its patrol route (a route it already has stays).
void ABTest_HordeModeManager::HandPatrolRoutes(engine::GameObject* copy) {
    // Gives the holder's direct children in their order, or an empty list when the scene has no
    // such holder, in which case the copy keeps its empty route.
    auto route = [this](const char* name) {
        std::vector<engine::Transform*> points;
        if (engine::GameObject* holder = FindObject(name))
            for (int i = 0; i < holder->transform()->childCount(); ++i) points.push_back(holder->transform()->GetChild(i));
        return points;
    };
    if (auto* drone = copy->GetComponentInChildren<FlyingMovementController>(); drone && drone->waypointsList.empty())
        for (engine::Transform* t : route("DroneWaypoints")) drone->waypointsList.emplace_back(t->gameObject());
    if (auto* tank = copy->GetComponentInChildren<TankIdle>(); tank && tank->wayPoints.empty())
        for (engine::Transform* t : route("TankWaypoints")) tank->wayPoints.emplace_back(t);
}

void ABTest_HordeModeManager::RefreshEnemies() {
    EnemyManager* manager = enemyManager.Alive();
    // Each direct child adds at most one, however many enemy components it holds. Without a
    // manager the count is 0, which the end watch takes as a cleared wave.
    int count = 0;
    if (manager) {
        manager->FindEnemies();
        int children = manager->Children();
        for (int i = 0; i < children; ++i)
            if (engine::Transform* child = manager->Item(i); child && HoldsLiveEnemy(child->gameObject())) ++count;
    }
    listedEnemies = count;
    Write(enemyCounterTxt, nullptr, std::to_string(count));
}

void ABTest_HordeModeManager::FinishSpawning() {
    // Set before the watch can start, so that the watch finds spawning already closed. Restarting
    // the drops makes their first interval count from this moment.
    spawnFinished = true;
    StopRoutine("SpawnObjects");
    StartRoutine("SpawnObjects", SpawnObjects());
    // A wave that could spawn nothing still gets its end.
    if (!watchStarted) StartWatch();
}

void ABTest_HordeModeManager::StartWatch() {
    watchStarted = true;
    StartRoutine("EnemyCounter", EnemyCounter());
}

engine::Routine ABTest_HordeModeManager::EnemyCounter() {
    // Four seconds pass before the first count; after that the container is counted once a second.
    co_await engine::WaitForSeconds(3.0f);
    co_await engine::WaitForSeconds(1.0f);
    for (;;) {
        RefreshEnemies();
        if (listedEnemies == 0) {
            // Nobody is left although the spawner still runs: the rest of the wave is dropped.
            // With a total of 20, if the first 6 are gone at a check, the other 14 never come. The
            // spawner is stopped first so that it cannot add an enemy after the wave is closed.
            if (!spawnFinished) {
                StopRoutine("SpawnController");
                FinishSpawning();
            }
            // The watch ends here, so the banner and the step to the next wave happen once per
            // wave.
            StartRoutine("WaitForNewWave", WaitForNewWave());
            co_return;
        }
        co_await engine::WaitForSeconds(1.0f);
    }
}

engine::Routine ABTest_HordeModeManager::SpawnObjects() {
    float rate = objectSpawnRate;
    // Unlike a spawn rate, zero is refused: this loop has no total to end it, so without a real
    // wait it would drop items without pause.
    if (!std::isfinite(rate) || rate <= 0.0f) {
        missing.Error("ABTest_HordeModeManager: objectSpawnRate is not a positive number; no items drop", this);
        co_return;
    }
    for (;;) {
        co_await engine::WaitForSeconds(rate);
        DropItem();
    }
}

void ABTest_HordeModeManager::DropItem() {
    // Three equal chances: 0 drops nothing, 1 a health pack, 2 a random weapon.
    int roll = engine::Random::Range(0, 3);
    if (roll == 0) return;
    engine::GameObject* original = roll == 1 ? healthPack.Alive() : RandomLive(weaponsList);
    if (!original) {
        missing.Error("ABTest_HordeModeManager: an item to drop is missing; that roll drops nothing", this);
        return;
    }
    engine::Transform* point = RandomLive(objectsSpawnPoints);
    if (!point) {
        missing.Error("ABTest_HordeModeManager: no item drop point; no items drop", this);
        return;
    }
    // The shift runs along the world's x axis only, whatever way the point faces: a point at x =
    // 10 drops between 10 and 15.5, so items from one point seldom overlap.
    engine::Vector3 at = point->position() + engine::Vector3(engine::Random::Range(0.0f, 5.5f), 0.0f, 0.0f);
    engine::GameObject::Instantiate(original, at, point->rotation());
}

engine::Routine ABTest_HordeModeManager::WaitForNewWave() {
    Trigger("finishWave");
    co_await engine::WaitForSeconds(0.3f);
    Write(endWaveTxt, "end_wave_text", "End of wave " + std::to_string(currentWave + 1));
    co_await engine::WaitForSeconds(timeToWaitBetweenWaves);
    IWaveAnalytics* analytics = IWaveAnalytics::instance();
    // The index is 0-based and analytics count from 1. Leaving index 2 reports wave 3 as ended,
    // then wave 4 as reached; index 9 is the last and goes on to the finish below.
    if (currentWave < kWaves - 1) {
        if (analytics) analytics->WaveEnded(currentWave + 1);
        ++currentWave;
        if (analytics) analytics->SetWavesReached(currentWave + 1);
        // Counter does not reset this, so it must happen here; otherwise the new wave would start
        // with the old wave's spawns already counted against its total.
        enemyCounter = 0;
        engine::Log::Info("The new wave has begunnnnn", this);
        StartRoutine("Counter", Counter());
        co_return;
    }
    engine::Log::Info("The game has finished", this);
    // The level clock stops before the completion event goes out, so the pause before the result
    // screen adds nothing to it.
    isLevelTimeRunning = false;
    // The drop routine has no end of its own, so items would go on falling behind the result
    // screen.
    StopRoutine("SpawnObjects");
    StopRoutine("SpawnController");
    StopRoutine("EnemyCounter");
    SendLevelEvent("Completed", "TimeToFinishLevel");
    StartRoutine("OpenResultScreen", OpenResultScreen());
    if (analytics) analytics->WavesFinished();
}

engine::Routine ABTest_HordeModeManager::OpenResultScreen() {
    // Counts real time, unlike the other waits here, so a slowed or paused game clock does not
    // hold back the result.
    co_await engine::Wait(std::make_shared<WaitForRealSeconds>(3.0f));
    StartResultScreen();
}

}  // namespace game
