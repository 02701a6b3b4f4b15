/*
 * Moves a block up and down between two heights until it bursts, then opens the rewards screen.
 * Start begins both the bobbing and a timer; a tap or the timer leads to Burst, which swaps the
 * block for its particles and starts ShowRewardPanel. The rewardsShown flag lets that happen once
 * only.
 */
#include "game/online/EtherBlock.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/online/Shown.h"
#include "game/online/TransitionAnimationsManager2.h"

namespace game {

void EtherBlock::Start() {
    engine::Log::Info("after falling");
    runFloat = true;
    StartRoutine("AutomaticRewards", AutomaticRewards());
}

engine::Routine EtherBlock::AutomaticRewards() {
    co_await engine::WaitForSeconds(timeToWaitForRewards);
    if (!rewardsShown) Burst();
}

void EtherBlock::FixedUpdate() {
    if (!runFloat) return;
    float step = Yspeed * engine::Time::deltaTime();
    // The height comes from yValue, which starts at 0, and not from the object's own position.
    // Passing a limit clamps and turns: at 0.99 with a step of 0.02, the 1.01 becomes 1 when maxY
    // is 1, and the next step goes down to 0.98.
    yValue += goUp ? step : -step;
    if (yValue >= maxY) {
        yValue = maxY;
        goUp = false;
    } else if (yValue <= minY) {
        yValue = minY;
        goUp = true;
    }
    engine::Vector3 p = transform()->position();
    transform()->SetPosition({p.x, yValue, p.z});
}

void EtherBlock::Burst() {
    // Taps can repeat and the timer can fire as well, so later calls must end here or the panel
    // would be opened again.
    if (rewardsShown) return;
    rewardsShown = true;
    StopRoutine("AutomaticRewards");
    Shown(etherParticles, true);
    Shown(etherParent, false);
    StartRoutine("ShowRewardPanel", ShowRewardPanel());
}

engine::Routine EtherBlock::ShowRewardPanel() {
    // The wait leaves the burst effect on view before the screen changes; the whole object is
    // switched off only after that.
    co_await engine::WaitForSeconds(1.5f);
    if (TransitionAnimationsManager2* screens = transitionAnimations.Alive()) screens->ShowRewards();
    gameObject()->SetActive(false);
}

void EtherBlock::AfterFalling2() {
    // Does nothing if the animator is unset or already destroyed.
    if (engine::Animator* a = animator.Alive()) a->SetEnabled(false);
}

void EtherBlock::Describe(engine::TypeBuilder<EtherBlock>& t) {
    t.Field("animator", &EtherBlock::animator)
        .Field("transitionAnimations", &EtherBlock::transitionAnimations)
        .Field("etherParent", &EtherBlock::etherParent)
        .Field("etherParticles", &EtherBlock::etherParticles)
        .Field("maxY", &EtherBlock::maxY)
        .Field("minY", &EtherBlock::minY)
        .Field("Yspeed", &EtherBlock::Yspeed)
        .Field("timeToWaitForRewards", &EtherBlock::timeToWaitForRewards)
        .Method("AfterFalling2", &EtherBlock::AfterFalling2);
}

}  // namespace game
