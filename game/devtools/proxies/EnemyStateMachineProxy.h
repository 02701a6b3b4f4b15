#pragma once
#include "game/devtools/ProxyOf.h"
#include "game/enemies/base/EnemyStateMachine.h"

namespace game {

/// The enemy's state machine has no settings of its own to carry: any two of these are equal.
class EnemyStateMachineProxy : public ProxyOf<EnemyStateMachineProxy, EnemyStateMachine> {
public:
    static constexpr const char* kClassName = "EnemyStateMachineProxy";

    static auto Fields() { return std::tuple<>(); }
    void Capture(EnemyStateMachine&) {}
    void Paste(EnemyStateMachine&) const {}
};

}  // namespace game
