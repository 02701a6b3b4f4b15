/*
 * Pulls the player over a ledge by adding upward speed and forcing the walker's climbing state and
 * forward input while he stays in the trigger, then ends the climb and disables its own box when
 * he leaves.
 */
#include "game/player/EdgeClimbTrigger.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/PlayerParts.h"

namespace game {

void EdgeClimbTrigger::Start() { playerObj = PlayerParts::PlayerObject(); }

void EdgeClimbTrigger::OnTriggerStay(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    FPSRigidBodyWalker* walker = PlayerParts::WalkerOf(playerObj.Alive());
    if (!walker) return;
    // VelocityChange ignores mass and adds up: at 0.3, ten calls add 3 units per second upward.
    if (engine::Rigidbody* body = walker->rigidbody())
        body->AddForce({0.0f, upwardPullForce, 0.0f}, engine::ForceMode::VelocityChange);
    walker->climbing = true;
    walker->noClimbingSfx = true;
    walker->inputY = 1.0f;
    walker->grounded = true;
    walker->jumpBtn = false;
}

void EdgeClimbTrigger::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    if (FPSRigidBodyWalker* walker = PlayerParts::WalkerOf(playerObj.Alive())) {
        walker->climbing = false;
        walker->noClimbingSfx = false;
    }
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

}  // namespace game
