/*
 * Heals the player from the trigger's stay callback, paced by game time instead of by the callback
 * rate. The first contact fixes the health that the limit counts from, and ReachLimit closes the
 * zone once that ceiling or the player's maximum is met.
 */
#include "game/weapons/HealZone.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"

namespace game {

void HealZone::Describe(engine::TypeBuilder<HealZone>& t) {
    t.Field("heal", &HealZone::heal)
        .Field("delay", &HealZone::delay)
        .Field("hasALimit", &HealZone::hasALimit)
        .Field("limit", &HealZone::limit)
        .Field("removeAfterUse", &HealZone::removeAfterUse);
}

void HealZone::OnTriggerStay(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    if (!player) player = Locator::Get<FPSPlayer>();
    FPSPlayer* p = player.Alive();
    if (!p) return;
    if (hasALimit) {
        // Taken once and never reset, so leaving and coming back does not raise the ceiling.
        if (!hasEntered) {
            hasEntered = true;
            hitPointsAtStart = p->hitPoints;
        }
        if (limitReached || p->hitPoints >= hitPointsAtStart + limit || p->hitPoints == p->maximumHitPoints) {
            ReachLimit(*p);
            if (limitReached && removeAfterUse) return;
        }
    }
    float now = engine::Time::time();
    if (now > healTime && !limitReached) {
        p->HealPlayer(heal);
        healTime = now + delay;
    }
}

void HealZone::ReachLimit(FPSPlayer& p) {
    limitReached = true;
    // Entering with 70 of 100 points and a limit of 50 gives min(120, 100) = 100.
    float ceiling = std::min(hitPointsAtStart + limit, p.maximumHitPoints);
    // Through the heal, so that the display follows; never below where the player stands.
    p.HealPlayer(std::max(0.0f, ceiling - p.hitPoints));
    if (removeAfterUse) Destroy(gameObject());
}

}  // namespace game
