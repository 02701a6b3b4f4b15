#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/screens/DailyRewardManager.h"

namespace game {

/// The gift popup's animation hooks, bound to its scene events: the gift and box animations, and
/// the popup's closing `timeToClose` seconds after the box opens.
class PlayAnimation : public engine::MonoBehaviour {
    VANTREL_TYPE(PlayAnimation, engine::MonoBehaviour)

    /// Seconds of game time from the box opening to the popup closing.
    float timeToClose = 0.0f;
    /// The manager on the same object, taken before the first frame when not set.
    engine::Ref<DailyRewardManager> dailyRewardManager;

    void EnableAnimation(engine::Animator* animator);
    void DisableAnimation(engine::Animator* animator);
    /// Opens the box and starts the closing wait; a second opening restarts the wait, so the
    /// popup closes once.
    void EnableBox(engine::Animator* animator);
    void DisableBox(engine::Animator* animator);

    static void Describe(engine::TypeBuilder<PlayAnimation>& t);

private:
    void Awake() override;
    engine::Routine ClosePanel();
    void SetBool(engine::Animator* animator, const char* parameter, bool value);
};

}  // namespace game
