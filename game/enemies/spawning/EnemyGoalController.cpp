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
    if (arriving->tag.find("Enemy") == std::string::npos || !p) return;
    engine::Log::Info("player found");
    enemyWeapon = arriving->GetComponent<EnemyWeapon>();
    EnemyWeapon* gun = enemyWeapon.Alive();
    if (!gun) return;
    float damage = gun->damage() * damageMultiplier;
    engine::Log::Info(engine::Fmt::Format("enemy weapon found, damage {0}", damage));
    p->ApplyDamage(engine::Mathf::FloatToIntSaturating(damage));
    Enemy* e = arriving->GetComponent<Enemy>();
    if (!e) return;
    engine::Log::Info(engine::Fmt::Format("Remove Arrow offscreen indicator for: {0}", arriving->name));
    if (!e->OffScreenScript.Alive()) e->OffScreenScript = engine::FindObjectOfType<platform::OffScreenIndicator>();
    platform::OffScreenIndicator* indicator = e->OffScreenScript.Alive();
    engine::Log::Info(engine::Fmt::Format("OffScreenScript check: {0}", indicator ? indicator->gameObject()->name : "null"));
    if (indicator) indicator->RemoveIndicator(e->transform());
    else engine::Log::Info("OffScreenScript NotFound or null");
    // Removed with or without an indicator, like a dead enemy: one left on the goal would keep
    // the level's count of enemies above zero.
    engine::Object::Destroy(arriving);
}

}  // namespace game
