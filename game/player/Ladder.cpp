/*
 * Keeps the walker's climbing state in step with this trigger. Each stay call raises the flag
 * again and the exit call drops it. Both check the collider only by its tag and then act on the
 * player found in Start.
 */
#include "game/player/Ladder.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/PlayerParts.h"

namespace game {

void Ladder::Start() {
    playerObj = PlayerParts::PlayerObject();
    if (engine::GameObject* g = playerObj.Alive()) InputComponent = g->GetComponent<InputControl>();
}

void Ladder::OnTriggerStay(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    FPSRigidBodyWalker* walker = PlayerParts::WalkerOf(playerObj.Alive());
    if (!walker) return;
    walker->climbing = true;
    if (!playClimbingAudio) walker->noClimbingSfx = true;
    InputControl* in = InputComponent.Alive();
    // Crouch held with the climb input near zero, such as 0.05, clears the crouch state; at 0.1 or
    // more it is left as it was.
    if (in && engine::Mathf::Abs(walker->inputY) < 0.1f && in->crouchHold) walker->crouchState = false;
}

void Ladder::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    FPSRigidBodyWalker* walker = PlayerParts::WalkerOf(playerObj.Alive());
    if (!walker) return;
    walker->climbing = false;
    walker->jumpBtn = false;
    // An exit at 10.0 s stores 10.25 s, a landing time still in the future.
    walker->landStartTime = engine::Time::time() + 0.25f;
    walker->noClimbingSfx = false;
}

}  // namespace game
