/*
 * Picks the tank's state each frame from the player's distance, then lets the health overrule it.
 * The ranges come from AttackController, and the agent's stopping distance changes with the state.
 * Death is final here: once set, the distance part is skipped.
 */
#include "game/enemies/tank/TankStateController.h"

#include "engine/reflect/FieldCodec.h"
#include "game/core/Locator.h"
#include "game/enemies/tank/AttackController.h"
#include "game/enemies/tank/TankDamaged.h"
#include "game/player/FPSPlayer.h"

namespace game {

void TankStateController::Describe(engine::TypeBuilder<TankStateController>& t) {
    t.Field("myAIState", &TankStateController::myAIState)
        .Field("player", &TankStateController::player)
        .Method("CheckHealth", &TankStateController::CheckHealth);
}

void TankStateController::Start() {
    myAIState = AIStates::_Initialized;
    _attackController = GetComponent<AttackController>();
    _tankDamaged = GetComponent<TankDamaged>();
    _agent = GetComponent<engine::NavMeshAgent>();
    if (AttackController* attack = _attackController.Alive()) {
        fireRange = attack->GetFireRange();
        attackRange = attack->GetAttackRange();
    }
    // The field starts at 0, which Decide takes as dead, so a tank with a TankDamaged needs its
    // real health before the first Update.
    if (TankDamaged* damaged = _tankDamaged.Alive()) health = damaged->GetHealth();
}

engine::GameObject* TankStateController::Player() {
    // The found player is kept, and looked up again only when the reference is empty or its object
    // is gone.
    if (!player.Alive())
        if (FPSPlayer* p = Locator::Get<FPSPlayer>()) player = p->gameObject();
    return player.Alive();
}

void TankStateController::Decide() {
    AttackController* attack = _attackController.Alive();
    engine::GameObject* target = Player();
    engine::NavMeshAgent* agent = _agent.Alive();
    if (attack && target && myAIState != AIStates::_Death) {
        fireRange = attack->GetFireRange();
        attackRange = attack->GetAttackRange();
        float d = (target->transform()->position() - transform()->position()).magnitude();
        // With ranges 30 and 60, a distance of 45 attacks, 20 fires and 70 idles. A running search
        // blocks all three branches, and a lost player blocks the idle one.
        if (fireRange < d && d < attackRange && !isSearching) {
            myAIState = AIStates::_Attacking;
            if (agent) agent->stoppingDistance = 45.0f;
        } else if (d < fireRange && !isSearching) {
            myAIState = AIStates::_Firing;
            if (agent) agent->stoppingDistance = 45.0f;
        } else if (!attack->isPlayerLost && !isSearching) {
            myAIState = AIStates::_Idle;
            if (agent) agent->stoppingDistance = 0.0f;
        }
    }
    // Comes after the distance choice so that death wins in the same frame.
    TankDamaged* damaged = _tankDamaged.Alive();
    if (damaged && health <= 0.0f) {
        myAIState = AIStates::_Death;
        if (agent) agent->isStopped = true;
        damaged->TankDisabled();
    }
}

}  // namespace game
