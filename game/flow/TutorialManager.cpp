#include "game/flow/TutorialManager.h"

#include "game/core/Data.h"
#include "game/core/Locator.h"

namespace game {

namespace {
void Hide(engine::GameObject* object) {
    if (object) object->SetActive(false);
}
}  // namespace

void TutorialManager::Awake() { Locator::Add(this, false); }

void TutorialManager::SkipWithBackButton() {
    skipped = true;
    ForceEndTutorial();
}

void TutorialManager::ForceEndTutorial() {
    if (auto* look = LookTutorial.Alive()) Hide(look->gameObject());
    if (auto* move = MovementTutorial.Alive()) Hide(move->gameObject());
    for (auto& hint : GrabWeaponTutorial) Hide(hint.Alive());
    for (auto& hint : ShootTutorial) Hide(hint.Alive());
    Data::ReplayingTutorial(true);
    // Past the stage step's 3.5 s cap, so the finished step runs on the next frame.
    fTimer = 4.0f;
    stage = TutorialStage::Finished;
}

void TutorialManager::Describe(engine::TypeBuilder<TutorialManager>& t) {
    t.Field("LookTutorial", &TutorialManager::LookTutorial)
        .Field("MovementTutorial", &TutorialManager::MovementTutorial)
        .Field("GrabWeaponTutorial", &TutorialManager::GrabWeaponTutorial)
        .Field("ShootTutorial", &TutorialManager::ShootTutorial)
        .Method("SkipWithBackButton", &TutorialManager::SkipWithBackButton)
        .Method("ForceEndTutorial", &TutorialManager::ForceEndTutorial);
}

}  // namespace game
