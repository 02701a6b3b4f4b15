/*
 * Sorts whatever enters the trigger: a collider with a player owner leads to InstantDeath, and
 * other objects are destroyed.
 */
#include "game/player/InstantDeathCollider.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerParts.h"

namespace game {

void InstantDeathCollider::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    if (FPSPlayer* p = PlayerParts::Owner(other)) {
        p->InstantDeath();
        return;
    }
    engine::Rigidbody* body = other->attachedRigidbody();
    // The collider may sit on a child object, so the body's object is preferred.
    Destroy(body ? body->gameObject() : other->gameObject());
}

}  // namespace game
