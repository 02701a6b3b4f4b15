/*
 * Turns the cube balance into medals and coins, plays the count-up on the hand-over panel and
 * reports the result to TransitionSaveSystem. Start fixes the amounts that the counters and
 * SaveData later use, so it has to run before them. RewardRoutine and the panel animation work in
 * turns through currentReward: the routine resumes the animator after a delay, and HideParticles
 * moves the count on. The counters, the countdown, the button swap and the store link are separate
 * entry points.
 */
#include "game/online/TransitionAnimationsManager.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "game/online/Shown.h"
#include "game/online/TransitionSaveSystem.h"
#include "game/weapons/BlockCurrency.h"

namespace game {

namespace {
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Alive()) t->text = value;
}
}  // namespace

// The balance is read once, so later changes to it do not alter the shown or reported amounts.
// With 250 cubes, a divider of 100 and a multiplier of 3, the result is 2 medals (the division
// drops the rest) and 750 coins.
void TransitionAnimationsManager::Start() {
    currentReward = 0;
    cubesAmt = BlockCurrency::Balance();
    finalMedals = MedalsFor(cubesAmt, medalsDivider);
    finalCoins = cubesAmt * coinsMultiplier;
    engine::Analytics::CustomEvent("Transition_PopUp_Opened");
    StartRoutine("RewardRoutine", RewardRoutine());
}

// The loop itself does not advance currentReward; it ends once HideParticles has run for each
// entry of particles. Until then it resumes the animator every timeForNextReward seconds. An empty
// list ends it at once, without a resume.
engine::Routine TransitionAnimationsManager::RewardRoutine() {
    while (currentReward < static_cast<int>(particles.size())) {
        co_await engine::WaitForSeconds(timeForNextReward);
        // The animation pauses itself again and counts the step (HideParticles).
        ResumeAnimation();
    }
}

// Speed 0 freezes the animation where it stands, so ResumeAnimation carries on from the same
// point.
void TransitionAnimationsManager::PauseAnimation() {
    if (engine::Animator* a = panelAnimator.Alive()) a->speed = 0.0f;
}

void TransitionAnimationsManager::ResumeAnimation() {
    if (engine::Animator* a = panelAnimator.Alive()) a->speed = 1.0f;
}

// The count goes up even past the end of the list, where there is nothing left to hide; the range
// test guards the index.
void TransitionAnimationsManager::HideParticles() {
    if (currentReward < static_cast<int>(particles.size()))
        Shown(particles[static_cast<std::size_t>(currentReward)], false);
    ++currentReward;
}

void TransitionAnimationsManager::CubesCounter() { StartRoutine("Counter", Counter(false)); }
void TransitionAnimationsManager::SecondCubesCounter() { StartRoutine("Counter", Counter(true)); }

// Twenty steps of a hundredth of a second, then the converted amount: medals after the first run,
// coins after the second. For 250 cubes the step is 12, so the steps reach 240 and the write after
// the loop sets the exact 250. Below 20 cubes the step is 0 and the counter stays at 0 until that
// write.
engine::Routine TransitionAnimationsManager::Counter(bool second) {
    Write(generalCurrencyText, std::to_string(cubesAmt));
    const engine::Ref<engine::Text>& counter = second ? secondCubesText : cubesText;
    int step = cubesAmt / 20, shown = 0;
    for (int i = 0; i < 20; ++i) {
        co_await engine::WaitForSeconds(0.01f);
        shown += step;
        Write(counter, std::to_string(shown));
    }
    Write(counter, std::to_string(cubesAmt));
    if (!second) {
        Write(medalsText, std::to_string(finalMedals));
        Write(containerMedalsText, std::to_string(finalMedals));
    } else {
        Write(coinsText, std::to_string(finalCoins));
        Write(containerCoinsText, std::to_string(finalCoins));
    }
}

void TransitionAnimationsManager::StartCounting() { StartRoutine("Countdown", Countdown()); }

// Zero is shown as well but not waited on: with secondsToEnd at 60 there are 61 texts, from "1:0"
// to "0:0", and 60 waits. A negative start writes nothing.
engine::Routine TransitionAnimationsManager::Countdown() {
    for (int left = secondsToEnd; left >= 0; --left) {
        Write(timerText, Clock(left));
        if (left > 0) co_await engine::WaitForSeconds(1.0f);
    }
}

void TransitionAnimationsManager::ChangeButtons() {
    Shown(continueButton, false);
    Shown(openURLButton, true);
}

// Reports the amounts fixed by Start, not the counters' progress, so it may run before the
// count-up has ended. Without a bridge the result is only logged as an error and not kept for
// later.
void TransitionAnimationsManager::SaveData() {
    if (TransitionSaveSystem* bridge = TransitionSaveSystem::instance.Alive())
        bridge->SaveFinishedGame(finalCoins, finalMedals, finalChest);
    else
        engine::Log::Error("TransitionAnimationsManager: no hand-over bridge to report to", this);
}

void TransitionAnimationsManager::OpenGameURL() {
    engine::Analytics::CustomEvent("Transition_Clicked_Store");
    engine::Application::OpenURL(storeHost + "/store/apps/details?id=" + siblingPackage);
}

// cubesAmt, finalMedals, finalCoins and currentReward are not listed, because Start sets them on
// each run.
void TransitionAnimationsManager::Describe(engine::TypeBuilder<TransitionAnimationsManager>& t) {
    t.Field("medalsDivider", &TransitionAnimationsManager::medalsDivider)
        .Field("coinsMultiplier", &TransitionAnimationsManager::coinsMultiplier)
        .Field("finalChest", &TransitionAnimationsManager::finalChest)
        .Field("panelAnimator", &TransitionAnimationsManager::panelAnimator)
        .Field("timeForNextReward", &TransitionAnimationsManager::timeForNextReward)
        .Field("particles", &TransitionAnimationsManager::particles)
        .Field("generalCurrencyText", &TransitionAnimationsManager::generalCurrencyText)
        .Field("cubesText", &TransitionAnimationsManager::cubesText)
        .Field("secondCubesText", &TransitionAnimationsManager::secondCubesText)
        .Field("medalsText", &TransitionAnimationsManager::medalsText)
        .Field("containerMedalsText", &TransitionAnimationsManager::containerMedalsText)
        .Field("coinsText", &TransitionAnimationsManager::coinsText)
        .Field("containerCoinsText", &TransitionAnimationsManager::containerCoinsText)
        .Field("timerText", &TransitionAnimationsManager::timerText)
        .Field("secondsToEnd", &TransitionAnimationsManager::secondsToEnd)
        .Field("continueButton", &TransitionAnimationsManager::continueButton)
        .Field("openURLButton", &TransitionAnimationsManager::openURLButton)
        .Field("storeHost", &TransitionAnimationsManager::storeHost)
        .Field("siblingPackage", &TransitionAnimationsManager::siblingPackage)
        .Method("PauseAnimation", &TransitionAnimationsManager::PauseAnimation)
        .Method("ResumeAnimation", &TransitionAnimationsManager::ResumeAnimation)
        .Method("HideParticles", &TransitionAnimationsManager::HideParticles)
        .Method("CubesCounter", &TransitionAnimationsManager::CubesCounter)
        .Method("SecondCubesCounter", &TransitionAnimationsManager::SecondCubesCounter)
        .Method("ChangeButtons", &TransitionAnimationsManager::ChangeButtons)
        .Method("StartCounting", &TransitionAnimationsManager::StartCounting)
        .Method("SaveData", &TransitionAnimationsManager::SaveData)
        .Method("OpenGameURL", &TransitionAnimationsManager::OpenGameURL);
}

}  // namespace game
