/*
 * Passes damage messages that reach this object on to the player found at start, as whole numbers;
 * without a player the hit is logged and dropped.
 */
#include "game/weapons/LeanColliderDamage.h"

#include "engine/math/Mathf.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"

namespace game {

void LeanColliderDamage::Describe(engine::TypeBuilder<LeanColliderDamage>& t) {
    t.Field("player", &LeanColliderDamage::player).Message("ApplyDamage", &LeanColliderDamage::ApplyDamage);
}

void LeanColliderDamage::Start() { player = Locator::Get<FPSPlayer>(); }

void LeanColliderDamage::ApplyDamage(float damage) {
    FPSPlayer* p = player.Alive();
    if (!p) {
        missing.Error("LeanColliderDamage: no player to pass the damage to", this);
        return;
    }
    // The fraction is lost: 12.9 arrives as 12 and 0.9 as 0.
    p->ApplyDamage(engine::Mathf::FloatToIntSaturating(damage));
}

}  // namespace game
