/*
 * Registers itself in the locator, then connects enemies to the player and answers how many are
 * left. Wiring works on the enemies list, while Children and Item read the transform hierarchy
 * afresh, so the two can differ. Spawners call SetEnemy for their copies and add them to the list
 * themselves.
 */
#include "game/enemies/spawning/EnemyManager.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"
#include "game/enemies/base/Enemy.h"
#include "game/enemies/spawning/AgentSpawner.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/CubePickupManager.h"

namespace game {

void EnemyManager::Describe(engine::TypeBuilder<EnemyManager>& t) {
    t.Field("player", &EnemyManager::player)
        .Field("killstreakCounter", &EnemyManager::killstreakCounter)
        .Field("enemies", &EnemyManager::enemies)
        .Field("cubeManager", &EnemyManager::cubeManager)
        .Method("FindEnemies", &EnemyManager::FindEnemies)
        .Method("SetEnemies", &EnemyManager::SetEnemies)
        .Method("FindCubeManager", &EnemyManager::FindCubeManager);
}

// Done in Awake so that the manager can be found by the time other objects run Start.
void EnemyManager::Awake() { Locator::Add(this); }

void EnemyManager::Start() {
    if (!player.Alive()) player = Locator::Get<FPSPlayer>();
    if (!cubeManager.Alive()) FindCubeManager();
    // A list that is already filled is kept as it is and not searched again.
    if (enemies.empty()) FindEnemies();
    SetEnemies();
}

// Three plain children plus a spawner holding two copies give five entries. Under a spawner only
// objects with an Enemy count, which leaves out its spawn points.
std::vector<engine::Transform*> EnemyManager::EnemyChildren() const {
    std::vector<engine::Transform*> out;
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        // A spawner kept under the container is not an enemy; the copies it made are.
        if (child->gameObject()->GetComponent<AgentSpawner>()) {
            for (int k = 0; k < child->childCount(); ++k)
                if (child->GetChild(k)->gameObject()->GetComponent<Enemy>()) out.push_back(child->GetChild(k));
            continue;
        }
        // Any other direct child counts, with or without an Enemy component.
        out.push_back(child);
    }
    return out;
}

int EnemyManager::Children() const { return static_cast<int>(EnemyChildren().size()); }

// Walks the hierarchy on every call, and an index can mean another enemy once a child has left.
engine::Transform* EnemyManager::Item(int i) const {
    auto children = EnemyChildren();
    return i >= 0 && i < static_cast<int>(children.size()) ? children[static_cast<size_t>(i)] : nullptr;
}

CubePickupManager* EnemyManager::CubeManager() const { return cubeManager.Alive(); }

IKillStreakCounter* EnemyManager::KillStreak() const {
    // Null both for an empty ref and for a component that does not implement the interface.
    return dynamic_cast<IKillStreakCounter*>(killstreakCounter.Alive());
}

void EnemyManager::FindCubeManager() { cubeManager = Locator::Get<CubePickupManager>(); }

void EnemyManager::FindEnemies() {
    enemies.clear();
    for (Enemy* e : gameObject()->GetComponentsInChildren<Enemy>()) enemies.emplace_back(e);
}

void EnemyManager::SetEnemies() {
    if (!player.Alive()) player = Locator::Get<FPSPlayer>();
    if (enemies.empty()) return;
    // Enemies that already report being set are skipped, so calling this again does not rewire
    // them.
    for (auto& ref : enemies)
        if (Enemy* e = ref.Alive(); e && !e->set()) SetEnemy(e);
}

void EnemyManager::SetEnemy(Enemy* e) {
    if (!e) return;
    // Looked up again because the player may have registered after this object's Start.
    if (!player.Alive()) player = Locator::Get<FPSPlayer>();
    FPSPlayer* p = player.Alive();
    // Without a player nothing is assigned, not even the manager.
    if (!p) return;
    e->SetManager(this);
    e->target = p->transform();
    auto* c = p->GetComponentDerived<engine::Collider>();
    // Read once at wiring; nothing here refreshes the bounds when the player moves.
    e->targetBounds = c ? c->bounds() : engine::Bounds();
}

}  // namespace game
