/*
 * Runs one frame of the enemy's current state. The shared _enter flag carries over between frames:
 * it makes the enter step run once, and a change of state sets it again for the next state.
 */
#include "game/enemies/base/EnemyStateMachine.h"

#include "game/enemies/base/Enemy.h"

namespace game {

void EnemyStateMachine::Run() {
    if (!enemy.Alive()) return;
    const EnemyState s = state();
    auto runEnter = [&](auto enterStep) {
        if (!_enter) return;
        (this->*enterStep)();
        _enter = false;
    };
    // Compares with the state read at the top of Run, so the exit step runs only for a change made
    // during this call. The new state's enter step waits for the next Run.
    auto finish = [&](auto exitStep) {
        if (state() == s) return;
        (this->*exitStep)();
        _enter = true;
    };
    switch (s) {
    case EnemyState::Init:
        runEnter(&EnemyStateMachine::Init_Enter);
        if (state() != EnemyState::Init) _enter = true;
        break;
    case EnemyState::Idle:
        runEnter(&EnemyStateMachine::Idle_Enter);
        Idle_Update();
        Idle_Transition();
        if (state() != s) _enter = true;
        break;
    case EnemyState::Roam:
        runEnter(&EnemyStateMachine::Roam_Enter);
        Roam_Update();
        Roam_Transition();
        finish(&EnemyStateMachine::Roam_Exit);
        break;
    case EnemyState::Patrol:
        break;
    case EnemyState::Follow:
        runEnter(&EnemyStateMachine::Follow_Enter);
        Follow_Update();
        Follow_Transition();
        finish(&EnemyStateMachine::Follow_Exit);
        break;
    case EnemyState::Attack:
        runEnter(&EnemyStateMachine::Attack_Enter);
        Attack_Update();
        Attack_Transition();
        finish(&EnemyStateMachine::Attack_Exit);
        break;
    // Has no transition step, so only the enter or update step can lead out of it within Run.
    case EnemyState::Dead:
        runEnter(&EnemyStateMachine::Dead_Enter);
        Dead_Update();
        finish(&EnemyStateMachine::Dead_Exit);
        break;
    }
}

}  // namespace game
