#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

class ExplosiveObject;
class Stats;

/// A small walker that chases the player on the navigation mesh and blows itself up close to
/// it. It decides from the squared distance on a coarse tick; the blast and the death by
/// gunfire belong to its explosive and its health.
class SpiderbotController : public engine::MonoBehaviour {
    VANTREL_TYPE(SpiderbotController, engine::MonoBehaviour)

    /// Dead is never entered.
    enum class SpiderState { Idle = 0, Chase = 1, Attack = 2, Dead = 3 };

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<ExplosiveObject> explosiveObject;
    engine::Ref<Stats> stats;
    /// Decide only on a tick instead of every frame.
    bool minimalCalls = true;
    /// Seconds between ticks.
    float timeBetweenCalls = 0.5f;
    float time = 0.0f;
    /// What it chases; the locator's player when the scene leaves it empty.
    engine::Ref<engine::Transform> target;
    SpiderState spiderState = SpiderState::Idle;
    /// Metres; compared squared.
    float listenRange = 4.0f;
    float attackRange = 2.0f;
    /// True while chasing: the agent is steered to the target.
    bool isAttacking = false;
    /// The last squared distance to the target.
    float distanceToTarget = 0.0f;
    engine::RoutineId coroutine;
    /// The explosion may still start.
    bool doItOnce = true;

    /// One decision: state from the distance, its animation and steering, the body hidden at 0 health.
    void Tick();
    /// Waits, then detonates unless the level has ended, then hides the body.
    engine::Routine Explode();

    static void Describe(engine::TypeBuilder<SpiderbotController>& t);

private:
    void Start() override;
    void Update() override;
    void Act();
    /// Sets `trigger` unless the animator already plays the state of that name.
    void Enter(const char* trigger);
    void HideBody();

    LogOnce missing;
};

}  // namespace game

VANTREL_ENUM_NAMES(game::SpiderbotController::SpiderState, {0, "Idle"}, {1, "Chase"}, {2, "Attack"}, {3, "Dead"})
