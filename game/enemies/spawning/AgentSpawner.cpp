/*
 * Polls once a second in a routine and, when the interval has passed, places a copy of the
 * template at a random spawn point. The points are gathered in Start, before the first copy is
 * parented here, so copies do not become spawn points.
 */
#include "game/enemies/spawning/AgentSpawner.h"

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/enemies/base/Enemy.h"
#include "game/enemies/spawning/EnemyManager.h"

namespace game {

void AgentSpawner::Describe(engine::TypeBuilder<AgentSpawner>& t) {
    t.Field("agentPrefab", &AgentSpawner::agentPrefab)
        .Field("spawnInterval", &AgentSpawner::spawnInterval)
        .Field("destroyDelay", &AgentSpawner::destroyDelay)
        .Field("spawnPoints", &AgentSpawner::spawnPoints)
        .Method("SpawnNewAgents", &AgentSpawner::SpawnNewAgents);
}

void AgentSpawner::Start() {
    for (int i = 0; i < transform()->childCount(); ++i) spawnPoints.emplace_back(transform()->GetChild(i));
    // Counts from now, so the first spawn also waits a full interval.
    timeAtLastSpawn = engine::Time::time();
    if (!spawnPoints.empty()) StartRoutineByName("SpawnNewAgents");
}

engine::Routine AgentSpawner::SpawnNewAgents() {
    for (;;) {
        // Tested once a second, so a spawn can come about a second after the interval ends.
        if (engine::Time::time() - timeAtLastSpawn > spawnInterval && !spawnPoints.empty()) {
            int pick = engine::Random::Range(0, static_cast<int>(spawnPoints.size()));
            // A dead point spawns nothing and leaves the timer alone, so the next poll picks
            // again.
            if (engine::Transform* point = spawnPoints[static_cast<size_t>(pick)].Alive()) Spawn(point);
        }
        co_await engine::WaitForSeconds(1.0f);
    }
}

void AgentSpawner::Spawn(engine::Transform* point) {
    engine::GameObject* templ = agentPrefab.Alive();
    if (!templ) {
        missing.Error("AgentSpawner: no agent template", this);
        return;
    }
    engine::Quaternion turn = engine::Quaternion::Euler(0, engine::Random::Range(0.0f, 360.0f), 0);
    engine::GameObject* copy = engine::GameObject::Instantiate(templ, point->position(), turn);
    copy->transform()->SetParent(transform(), true);
    timeAtLastSpawn = engine::Time::time();
    // Without the container's wiring a copy would never notice the player.
    if (EnemyManager* container = Locator::Get<EnemyManager>())
        for (Enemy* e : copy->GetComponentsInChildren<Enemy>(true)) {
            // Wired directly because the manager's own pass over its enemies runs in its Start and
            // would miss later copies.
            container->SetEnemy(e);
            container->enemies.emplace_back(e);
        }
}

}  // namespace game
