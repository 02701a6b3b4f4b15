/*
 * Makes an enemy that enters the trigger cost the player health and then removes it. Each check
 * returns early, so what has happened by then depends on which components the arriving object
 * carries.
 */
#include "game/enemies/spawning/EnemyGoalController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Finds.h"
#include "game/enemies/base/Enemy.h"
#include "game/enemies/base/EnemyWeapon.h"
#include "game/player/FPSPlayer.h"

namespace game {

void EnemyGoalController::Describe(engine::TypeBuilder<EnemyGoalController>& t) {
    t.Field("player", &EnemyGoalController::player)
        .Field("enemyWeapon", &EnemyGoalController::enemyWeapon)
        .Field("damageMultiplier", &EnemyGoalController::damageMultiplier);
}

void EnemyGoalController::Start() { player = engine::FindObjectOfType<FPSPlayer>(); }

void EnemyGoalController::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* arriving = other ? other->gameObject() : nullptr;
    if (!arriving) return;
    engine::Log::Info(engine::Fmt::Format("Goal reached by {0}", arriving->name));
    FPSPlayer* p = player.Alive();
    // Matches part of the tag, so "EnemyBoss" counts too. Without a live player the enemy is
    // neither used up nor removed.
    if (arriving->tag.find("Enemy") == std::string::npos || !p) return;
    engine::Log::Info("player found");
    enemyWeapon = arriving->GetComponent<EnemyWeapon>();
    EnemyWeapon* gun = enemyWeapon.Alive();
    if (!gun) return;
    // A gun damage of 10 with a multiplier of 1.5 costs the player 15.
    float damage = gun->damage() * damageMultiplier;
    engine::Log::Info(engine::Fmt::Format("enemy weapon found, damage {0}", damage));
    p->ApplyDamage(engine::Mathf::FloatToIntSaturating(damage));
    Enemy* e = arriving->GetComponent<Enemy>();
    // The damage is already dealt here; an object with a gun but no Enemy stays in the level.
    if (!e) return;
    e->RemoveOffScreenMarker();
    // Removed with or without an indicator, like a dead enemy: one left on the goal would keep
    // the level's count of enemies above zero.
    engine::Object::Destroy(arriving);
}

}  // namespace game
