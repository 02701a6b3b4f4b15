/*
 * Finishes the tutorial when its end animation reaches the bound Ended event, by way of the
 * TutorialManager found in the Locator.
 */
#include "game/flow/UIEndTutorialAnimation.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"
#include "game/flow/TutorialManager.h"

namespace game {

void UIEndTutorialAnimation::Ended() {
    if (TutorialManager* tutorial = Locator::Get<TutorialManager>())
        tutorial->FinishedTutorial();
    else
        engine::Log::Error("UIEndTutorialAnimation: no tutorial registered; the run cannot finish", this);
    // Done on both paths, so the object hides even without a tutorial.
    gameObject()->SetActive(false);
}

void UIEndTutorialAnimation::Describe(engine::TypeBuilder<UIEndTutorialAnimation>& t) {
    t.Method("Ended", &UIEndTutorialAnimation::Ended);
}

}  // namespace game
