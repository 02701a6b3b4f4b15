#pragma once
#include "game/enemies/base/BaseEnemyStateMachine.h"

namespace game {

/// The per-frame driver of an enemy's states.
class EnemyStateMachine : public BaseEnemyStateMachine {
    VANTREL_TYPE(EnemyStateMachine, BaseEnemyStateMachine)

    /// One frame of the current state: enter (when due), update, transition, exit on a change.
    void Run();

    static void Describe(engine::TypeBuilder<EnemyStateMachine>&) {}

private:
    void Update() override { Run(); }
};

}  // namespace game
