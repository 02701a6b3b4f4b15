/*
 * Holds the enter, update, transition and exit steps that take an enemy through idling, roaming,
 * following, attacking and dying. Updates measure angle and distance to the goal and set flags on
 * the enemy; transitions read those flags and write the next state into the enemy. Within a
 * transition a later test overrides an earlier one, and the death test comes last so that it wins.
 * One timer serves each state in turn for a different purpose, so enter steps set it afresh where
 * the state relies on it, while attackTimer carries over between Follow and Attack.
 */
#include "game/enemies/base/BaseEnemyStateMachine.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/base/Enemy.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/Stats.h"

namespace game {

using engine::Vector3;
using Name = Enemy::AnimationName;

namespace {
// Drops height, so turning and range tests ignore level differences: a target 3 units away and 10
// above gives a squared length of 9, not 109.
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}
}  // namespace

void BaseEnemyStateMachine::Describe(engine::TypeBuilder<BaseEnemyStateMachine>& t) {
    t.Field("minRotation", &BaseEnemyStateMachine::minRotation)
        .Field("minRotationTolerance", &BaseEnemyStateMachine::minRotationTolerance)
        .Field("_enter", &BaseEnemyStateMachine::_enter)
        .Field("enemy", &BaseEnemyStateMachine::enemy)
        .Field("interestTimer", &BaseEnemyStateMachine::interestTimer);
}

// The enemy reference must be set before any step runs: these accessors go through it directly,
// and only Dead_Enter tests it first.
EnemyState BaseEnemyStateMachine::state() const { return enemy->state(); }
void BaseEnemyStateMachine::SetState(EnemyState value) { enemy->SetState(value); }
EnemyBehaviourType BaseEnemyStateMachine::behaviourType() const { return enemy->behaviour().type; }

// An enemy without stats counts as dead, so its next transition leads to Dead.
bool BaseEnemyStateMachine::Alive() const {
    Stats* s = enemy->stats();
    return s && s->Alive();
}

// Stops the agent by warping it to the spot where it already stands.
void BaseEnemyStateMachine::Halt() {
    if (engine::NavMeshAgent* agent = enemy->navigation()) agent->Warp(enemy->position());
}

void BaseEnemyStateMachine::MoveAnimation(const std::string& moving) {
    if (enemy->velocity() != Vector3::zero())
        enemy->PlayAnimationByType(moving, moving == Name::Walk ? 0.0f : 0.2f);
    else
        enemy->PlayAnimationByType(Name::Idle, 0.2f);
}

// A human's next delay is picked in the callback handed to Attack, not at the moment of the
// strike. Other types set off their explosive, and do nothing if they have none.
void BaseEnemyStateMachine::Strike() {
    if (enemy->type() == EnemyType::Human) {
        enemy->Attack([this] { attackTimer.Set(enemy->attackRange().Get()); });
    } else if (ExplosiveObject* charge = enemy->explosion()) {
        charge->Explode();
    }
}

void BaseEnemyStateMachine::Init_Enter() { SetState(EnemyState::Idle); }

void BaseEnemyStateMachine::Idle_Enter() {
    enemy->StartAggro();
    enemy->PlayAnimationByType(Name::Idle, 0.2f);
    if (behaviourType() == EnemyBehaviourType::Roam) timer.Set(enemy->moveRange().Get());
}

// Only the Roam type sets and reads the timer here; other types stay idle until isFollowing is
// raised.
void BaseEnemyStateMachine::Idle_Update() {
    if (timer.Over() && behaviourType() == EnemyBehaviourType::Roam) {
        validDestination = enemy->RandomPoint(roamTarget);
        enemy->isRoaming = true;
    }
}

void BaseEnemyStateMachine::Idle_Transition() {
    if (enemy->isRoaming) SetState(EnemyState::Roam);
    if (enemy->isFollowing) SetState(EnemyState::Follow);
    if (!Alive()) SetState(EnemyState::Dead);
}

// The goal is valid when nothing on any layer blocks the line from the eye to it. The aim is
// raised by half the collider's height, 1 unit for a body 2 units tall, to keep the ray's end off
// the ground.
void BaseEnemyStateMachine::RoamValidateDestination() {
    engine::Collider* own = enemy->collider();
    float halfHeight = own ? own->bounds().extents.y : 0.0f;
    Vector3 aim = roamTarget + Vector3::up() * halfHeight;
    validDestination = !engine::Physics::Linecast(enemy->eyePointPosition(), aim, engine::Physics::AllLayers);
}

void BaseEnemyStateMachine::Roam_Enter() {
    RoamValidateDestination();
    if (engine::NavMeshAgent* agent = enemy->navigation()) agent->speed = enemy->walk();
    timer.Set(1.0f);
}

void BaseEnemyStateMachine::Roam_Update() {
    MoveAnimation(Name::Walk);
    if (timer.Over()) {
        RoamValidateDestination();
        timer.Set(1.0f);
    }
    targetDelta = Flat(roamTarget - enemy->position());
    angle = enemy->Rotate(targetDelta);
    // The enemy turns on the spot first and gets its destination only when it faces the goal
    // within minRotation.
    if (angle < minRotation && validDestination) {
        if (engine::NavMeshAgent* agent = enemy->navigation()) agent->SetDestination(roamTarget);
        enemy->isRoaming = (roamTarget - enemy->position()).sqrMagnitude() > 0.5f;
    }
}

void BaseEnemyStateMachine::Roam_Transition() {
    if (!validDestination) {
        enemy->isRoaming = false;
        SetState(EnemyState::Idle);
    }
    // The flag is cleared on leaving, since Idle_Transition would otherwise send the enemy back to
    // Roam.
    if (enemy->isFollowing) {
        enemy->isRoaming = false;
        SetState(EnemyState::Follow);
    }
    if (!Alive()) SetState(EnemyState::Dead);
}

void BaseEnemyStateMachine::Roam_Exit() { Halt(); }

// Clearing onSight makes each chase begin with a turn toward the target. The interest time is set
// only here, so it runs from the start of the chase and is not extended by seeing the target.
void BaseEnemyStateMachine::Follow_Enter() {
    enemy->StopAggro();
    onSight = false;
    if (engine::NavMeshAgent* agent = enemy->navigation()) agent->speed = enemy->run();
    timer.Set(interestTimer);
    if (!attackTimer.set) attackTimer.Set(enemy->attackRange().Get());
}

void BaseEnemyStateMachine::Follow_Update() {
    engine::Transform* target = enemy->target.Alive();
    if (!target) return;
    enemy->targetPosition = target->position();
    MoveAnimation(Name::Run);
    targetDelta = Flat(enemy->targetPosition - enemy->position());
    if (onSight) {
        if (engine::NavMeshAgent* agent = enemy->navigation()) agent->SetDestination(enemy->targetPosition);
        targetMagnitud = targetDelta.sqrMagnitude();
        // With the default attack distance of 5 the limit is 25: a flat offset of (3, 0, 3) gives
        // 18 and is in range.
        enemy->onAttackRange = targetMagnitud < enemy->distance().pow2Attack();
    } else {
        angle = enemy->Rotate(targetDelta);
        if (angle < minRotation) onSight = true;
    }
    targetMagnitud = targetDelta.sqrMagnitude();
    if (attackTimer.Over() && targetMagnitud < enemy->distance().pow2Attack()) Strike();
}

void BaseEnemyStateMachine::Follow_Transition() {
    if (!enemy->target.Alive() || timer.Over()) {
        enemy->isFollowing = false;
        SetState(EnemyState::Idle);
    }
    // Tested after the timeout, so an enemy that gets in range on the frame its interest ends
    // still attacks.
    if (enemy->onAttackRange) {
        enemy->isFollowing = false;
        SetState(EnemyState::Attack);
    }
    if (!Alive()) SetState(EnemyState::Dead);
}

void BaseEnemyStateMachine::Follow_Exit() { Halt(); }

void BaseEnemyStateMachine::Attack_Enter() {
    timer.Set(enemy->lookRange().Get());
    // A delay still pending from Follow is kept; the short one applies only when none was set.
    if (!attackTimer.set) attackTimer.Set(0.25f);
}

void BaseEnemyStateMachine::Attack_Update() {
    engine::Transform* target = enemy->target.Alive();
    if (!target) return;
    enemy->targetPosition = target->position();
    MoveAnimation(Name::Run);
    targetDelta = Flat(enemy->targetPosition - enemy->position());
    angle = Vector3::Angle(targetDelta, enemy->transform()->forward());
    AttackMovement();
    AttackRotation();
    if (!enemy->isAttacking) {
        targetMagnitud = targetDelta.sqrMagnitude();
        // Leaving takes more distance than entering, which prevents flicker between the states.
        // With attack at 5, Follow hands over below 25 and Attack gives up above 50, about 7.07
        // units, so a target at 6 units (36) stays under attack.
        enemy->onFollowRange = targetMagnitud > 2.0f * enemy->distance().pow2Attack();
    }
    if (attackTimer.Over()) {
        // An enemy not facing its target draws a new delay instead of striking.
        if (angle > minRotation)
            attackTimer.Set(enemy->attackRange().Get());
        else
            Strike();
    }
}

// Moves only while facing the target. Each frame inside the stop distance restarts the 3 second
// wait, so the chase resumes that long after the target was last close.
void BaseEnemyStateMachine::AttackMovement() {
    if (angle > minRotation || !enemy->target.Alive()) return;
    targetMagnitud = targetDelta.sqrMagnitude();
    if (targetMagnitud <= enemy->distance().pow2Stop()) {
        Halt();
        attakMoveTimer.Set(3.0f);
    } else if (attakMoveTimer.Over()) {
        if (engine::NavMeshAgent* agent = enemy->navigation()) agent->SetDestination(enemy->targetPosition);
    }
}

// Turning first waits out the lookRange delay from Attack_Enter, then rests 1.5 seconds each time
// the enemy is aligned within half a degree.
void BaseEnemyStateMachine::AttackRotation() {
    if (!timer.Over()) return;
    float measured = enemy->Rotate(targetDelta);
    if (measured < 0.5f) timer.Set(1.5f);
}

void BaseEnemyStateMachine::Attack_Transition() {
    if (!enemy->target.Alive()) {
        SetState(EnemyState::Idle);
        enemy->onAttackRange = false;
    }
    if (enemy->onFollowRange) {
        SetState(EnemyState::Follow);
        // Left true, this flag would send Follow straight back to Attack, because Follow_Update
        // refreshes it only once onSight is set.
        enemy->onAttackRange = false;
    }
    if (!Alive()) SetState(EnemyState::Dead);
}

// Attack_Update skips the onFollowRange test while isAttacking is set, so clearing it lets the
// next visit replace the old result.
void BaseEnemyStateMachine::Attack_Exit() { enemy->isAttacking = false; }

void BaseEnemyStateMachine::Dead_Enter() {
    Enemy* e = enemy.Alive();
    if (!e || !e->gameObject()) return;
    if (engine::SceneManager::GetActiveScene().name().find("Sniper") != std::string::npos) e->RemoveOffScreenMarker();
    // Destroyed with or without an indicator: a dead enemy left standing keeps a wave from ending.
    engine::Object::Destroy(e->gameObject());
}

}  // namespace game
