#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/Timer.h"
#include "game/enemies/base/EnemyEnums.h"

namespace game {

class Enemy;

/// The state bodies and timers of an enemy's state machine. The state value lives in the enemy,
/// so the forced-follow routine and the goal mode can write it; each state has an enter step
/// (first frame in the state), update and transition steps (every frame) and an exit step.
class BaseEnemyStateMachine : public engine::MonoBehaviour {
    VANTREL_TYPE(BaseEnemyStateMachine, engine::MonoBehaviour)

    bool onSight = false;
    bool validDestination = false;
    /// Degrees between the enemy's forward and the flat target delta, as last measured.
    float angle = 0.0f;
    /// Last squared flat distance to the target.
    float targetMagnitud = 0.0f;
    /// Facing tolerance, degrees.
    float minRotation = 10.0f;
    /// No state reads it.
    float minRotationTolerance = 5.0f;
    engine::Vector3 roamTarget;
    engine::Vector3 targetDelta;
    Timer timer{0.0f, 0};
    Timer attackTimer{0.0f, 0};
    Timer attakMoveTimer{0.0f, 0};
    /// The enemy driven.
    engine::Ref<Enemy> enemy;
    /// Seconds a Follow lasts before the enemy loses interest.
    float interestTimer = 10.0f;

    bool enter() const { return _enter; }
    void SetEnter(bool value) { _enter = value; }

    static void Describe(engine::TypeBuilder<BaseEnemyStateMachine>& t);

protected:
    EnemyState state() const;
    void SetState(EnemyState value);
    EnemyBehaviourType behaviourType() const;

    void Init_Enter();
    void Idle_Enter();
    void Idle_Update();
    void Idle_Transition();
    void Roam_Enter();
    void Roam_Update();
    void Roam_Transition();
    void Roam_Exit();
    void RoamValidateDestination();
    void Follow_Enter();
    void Follow_Update();
    void Follow_Transition();
    void Follow_Exit();
    void Attack_Enter();
    void Attack_Update();
    void Attack_Transition();
    void Attack_Exit();
    void AttackMovement();
    void AttackRotation();
    void Dead_Enter();
    void Dead_Update() {}
    void Dead_Exit() {}

    bool _enter = false;

private:
    /// The Run or Idle clip, by whether the agent moves.
    void MoveAnimation(const std::string& moving);
    void Strike();
    bool Alive() const;
    void Halt();
};

}  // namespace game
