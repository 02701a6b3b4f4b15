#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/flow/TextOrImageFader.h"

namespace game {

/// Runs the "Tutorial" scene's lessons; registered with the locator.
class TutorialManager : public engine::MonoBehaviour {
    VANTREL_TYPE(TutorialManager, engine::MonoBehaviour)

    enum class TutorialStage { Look = 0, Movement = 1, Pickup = 2, Shoot = 3, Finished = 4 };

    engine::Ref<TextOrImageFader> LookTutorial;
    engine::Ref<TextOrImageFader> MovementTutorial;
    std::vector<engine::Ref<engine::GameObject>> GrabWeaponTutorial;
    std::vector<engine::Ref<engine::GameObject>> ShootTutorial;

    TutorialStage stage = TutorialStage::Look;
    /// Seconds in the current stage.
    float fTimer = 0.0f;
    bool skipped = false;

    /// The back key's skip: ends the tutorial at once and loads nothing itself.
    void SkipWithBackButton();
    /// Hides the hints, stores that a run has ended and jumps to the finished stage.
    void ForceEndTutorial();

    static void Describe(engine::TypeBuilder<TutorialManager>& t);

private:
    void Awake() override;
};

}  // namespace game

VANTREL_ENUM_NAMES(game::TutorialManager::TutorialStage, {0, "Look"}, {1, "Movement"}, {2, "Pickup"},
                   {3, "Shoot"}, {4, "Finished"})
