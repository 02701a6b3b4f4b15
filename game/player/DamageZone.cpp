/*
 * Start looks up the player if none was set, and while a collider stays in the trigger
 * OnTriggerStay hurts the player or an enemy once the delay has passed. Both share the one
 * damageTime, so a hit on either makes the other wait too.
 */
#include "game/player/DamageZone.h"

#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/CombatLayers.h"

namespace game {

void DamageZone::Start() {
    if (!player) player = Locator::Get<FPSPlayer>();
}

void DamageZone::OnTriggerStay(engine::Collider* other) {
    if (!other) return;
    float now = engine::Time::time();
    if (other->CompareTag("Player")) {
        FPSPlayer* p = player.Alive();
        if (p && now > damageTime) {
            // The cast cuts off a fraction: 7.9 would reach the player as 7.
            p->ApplyDamage(static_cast<int>(damage));
            damageTime = now + delay;
        }
    }
    if (other->gameObject()->layer == kEnemyLayer) {
        enemy = other->GetComponent<CharacterDamage>();
        // Enemies with the newer health component have no CharacterDamage: nothing to hurt.
        CharacterDamage* e = enemy.Alive();
        if (e && now > damageTime) {
            e->ApplyDamage(damage, engine::Vector3::zero(), transform()->position());
            damageTime = now + delay;
        }
    }
}

}  // namespace game
