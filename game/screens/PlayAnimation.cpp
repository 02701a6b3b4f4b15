/*
 * Turns scene events into animator flags and closes the daily-reward popup after a delay. The gift
 * and box methods go through SetBool, which handles a missing animator, and EnableBox also starts
 * the ClosePanel routine that ends in the manager's ClosePopUp.
 */
#include "game/screens/PlayAnimation.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

void PlayAnimation::Awake() {
    if (!dailyRewardManager) dailyRewardManager = gameObject()->GetComponent<DailyRewardManager>();
}

// Without an animator it logs the parameter name and returns, so the caller carries on: EnableBox
// still starts its closing wait.
void PlayAnimation::SetBool(engine::Animator* animator, const char* parameter, bool value) {
    if (animator)
        animator->SetBool(parameter, value);
    else
        engine::Log::Error(std::string("PlayAnimation: no animator to set \"") + parameter + "\"", this);
}

void PlayAnimation::EnableAnimation(engine::Animator* animator) {
    SetBool(animator, "GiftOpen", true);
    engine::Log::Info("PlayAnimation.EnableAnimation", this);
}

void PlayAnimation::DisableAnimation(engine::Animator* animator) {
    SetBool(animator, "GiftOpen", false);
    engine::Log::Info("PlayAnimation.DisableAnimation", this);
}

void PlayAnimation::EnableBox(engine::Animator* animator) {
    SetBool(animator, "Open", true);
    // With timeToClose 3, openings at 0 and 2 seconds close the popup at 5, not at 3.
    StopRoutine("ClosePanel");
    StartRoutine("ClosePanel", ClosePanel());
    engine::Log::Info("PlayAnimation.EnableBox", this);
}

// Does not stop a running ClosePanel, so the popup still closes on time after the box is shut.
void PlayAnimation::DisableBox(engine::Animator* animator) {
    SetBool(animator, "Open", false);
    engine::Log::Info("PlayAnimation.DisableBox", this);
}

engine::Routine PlayAnimation::ClosePanel() {
    co_await engine::WaitForSeconds(timeToClose);
    // Looked up after the wait, because the manager may have been destroyed in the meantime.
    if (DailyRewardManager* manager = dailyRewardManager.Alive())
        manager->ClosePopUp();
    else
        engine::Log::Error("PlayAnimation: no daily-reward manager to close", this);
}

void PlayAnimation::Describe(engine::TypeBuilder<PlayAnimation>& t) {
    t.Field("timeToClose", &PlayAnimation::timeToClose)
        .Field("dailyRewardManager", &PlayAnimation::dailyRewardManager)
        .Method("EnableAnimation", &PlayAnimation::EnableAnimation)
        .Method("DisableAnimation", &PlayAnimation::DisableAnimation)
        .Method("EnableBox", &PlayAnimation::EnableBox)
        .Method("DisableBox", &PlayAnimation::DisableBox)
        .Method("ClosePanel", &PlayAnimation::ClosePanel);
}

}  // namespace game
