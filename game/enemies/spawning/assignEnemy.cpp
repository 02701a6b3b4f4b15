/*
 * Sends the Enemy on its own object to the goal instead of the player. The target is set in Start
 * and once more in the first Update, since EnemyManager's wiring may have pointed it at the player
 * in between.
 */
#include "game/enemies/spawning/assignEnemy.h"

#include "engine/scene/Finds.h"
#include "game/enemies/base/Enemy.h"
#include "game/enemies/spawning/EnemyGoalController.h"

namespace game {


void assignEnemy::Describe(engine::TypeBuilder<assignEnemy>& t) {
    t.Field("enemy", &assignEnemy::enemy).Field("player", &assignEnemy::player).Field("EnemyGoal", &assignEnemy::EnemyGoal);
}

void assignEnemy::Start() {
    targetspot = false;
    enemy = GetComponent<Enemy>();
    if (!EnemyGoal.Alive())
        if (auto* goal = engine::FindObjectOfType<EnemyGoalController>()) EnemyGoal = goal->transform();
    Enemy* e = enemy.Alive();
    if (!e) return;
    e->target = EnemyGoal;
    e->SetState(EnemyState::Follow);
}

void assignEnemy::Update() {
    Enemy* e = enemy.Alive();
    if (targetspot || !e) return;
    e->target = EnemyGoal;
    // Only states up to Patrol are moved to Follow; a later state is left alone.
    if (static_cast<int>(e->state()) <= static_cast<int>(EnemyState::Patrol)) e->SetState(EnemyState::Follow);
    targetspot = true;
}

}  // namespace game
