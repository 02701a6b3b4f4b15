/*
 * Runs the spider-bot's decision loop: Update gates Tick, Tick turns the distance to the target
 * into a state, and Act carries that state out as an animation trigger and the isAttacking flag.
 * Tick reads that flag afterwards to decide whether to steer the agent, so Act has to run first.
 * The first time the state is Attack, the Explode routine starts and then runs on its own timing,
 * apart from the ticks.
 */
#include "game/enemies/spider/SpiderbotController.h"

#include "engine/reflect/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/enemies/spider/ILevelEndState.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/Stats.h"

namespace game {

void SpiderbotController::Describe(engine::TypeBuilder<SpiderbotController>& t) {
    t.Field("minimalCalls", &SpiderbotController::minimalCalls)
        .Field("timeBetweenCalls", &SpiderbotController::timeBetweenCalls)
        .Field("target", &SpiderbotController::target)
        .Field("listenRange", &SpiderbotController::listenRange)
        .Field("attackRange", &SpiderbotController::attackRange)
        .Method("Explode", &SpiderbotController::Explode);
}

void SpiderbotController::Start() {
    agent = GetComponent<engine::NavMeshAgent>();
    animator = GetComponent<engine::Animator>();
    explosiveObject = GetComponent<ExplosiveObject>();
    stats = GetComponent<Stats>();
    // A target that is already set is kept. The locator is asked only here, so a player registered
    // later is not picked up.
    if (!target.Alive())
        if (FPSPlayer* player = Locator::Get<FPSPlayer>()) target = player->transform();
}

void SpiderbotController::Update() {
    if (minimalCalls) {
        time += engine::Time::deltaTime();
        if (time < timeBetweenCalls) return;
        // Starts again from zero and drops the overshoot, so ticks are at least timeBetweenCalls
        // apart: with 0.2 s frames and a 0.5 s interval the tick comes at 0.6 s.
        time = 0.0f;
    }
    Tick();
}

void SpiderbotController::Tick() {
    engine::Transform* chased = target.Alive();
    if (!chased) {
        missing.Error("SpiderbotController: no player to chase", this);
        return;
    }
    distanceToTarget = (transform()->position() - chased->position()).sqrMagnitude();
    float listen = listenRange * listenRange;
    float attack = attackRange * attackRange;
    // With the default ranges the limits are 16 and 4: a target 3 m away gives 9 and is chased,
    // one 2 m away gives 4 and is attacked. Exactly 16 matches no branch and keeps the previous
    // state.
    if (distanceToTarget > listen)
        spiderState = SpiderState::Idle;
    else if (distanceToTarget <= attack)
        spiderState = SpiderState::Attack;
    else if (distanceToTarget < listen)
        spiderState = SpiderState::Chase;
    Act();
    if (isAttacking)
        if (engine::NavMeshAgent* a = agent.Alive()) a->SetDestination(chased->position());
    if (Stats* s = stats.Alive(); s && s->Health() <= 0.0f) HideBody();
}

void SpiderbotController::Act() {
    switch (spiderState) {
        case SpiderState::Attack:
            Enter("Jump");
            isAttacking = false;
            if (doItOnce) {
                // Stays cleared, so later ticks in attack range start no second countdown.
                doItOnce = false;
                coroutine = StartRoutine("Explode", Explode());
            }
            return;
        case SpiderState::Chase:
            Enter("Walk");
            isAttacking = true;
            return;
        case SpiderState::Idle:
            Enter("Idle");
            isAttacking = false;
            return;
        case SpiderState::Dead:
            return;
    }
}

void SpiderbotController::Enter(const char* trigger) {
    engine::Animator* a = animator.Alive();
    if (!a || !a->isInitialized()) return;
    // The trigger and its animator state must share one name, or this test fails and the trigger
    // is set again on each tick.
    if (a->GetCurrentAnimatorStateInfo(0).IsName(trigger)) return;
    a->SetTrigger(trigger);
}

engine::Routine SpiderbotController::Explode() {
    co_await engine::WaitForSeconds(0.5f);
    // Shot dead meanwhile: its explosive went off and took the spider-bot with it in this frame.
    if (IsDestroyed() || ILevelEndState::Ended()) co_return;
    if (ExplosiveObject* explosive = explosiveObject.Alive())
        explosive->Explode();
    else
        missing.Error("SpiderbotController: no explosive to detonate", this);
    co_await engine::WaitForSeconds(0.5f);
    HideBody();
}

// Switches off only the first child; this object itself stays active.
void SpiderbotController::HideBody() {
    if (transform()->childCount() == 0) {
        missing.Error("SpiderbotController: no body (first child) to hide", this);
        return;
    }
    transform()->GetChild(0)->gameObject()->SetActive(false);
}

}  // namespace game
