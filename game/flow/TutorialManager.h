#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/flow/TextOrImageFader.h"
#include "game/player/LogOnce.h"

namespace game {

class FPSPlayer;
class Stats;
class UIManager;
class UIGamePlay;
class UIInformationManager;

/// Runs the "Tutorial" scene's lessons (look, move, pick up a gun, shoot) and sends the player on
/// once they are over or skipped; registered with the locator.
class TutorialManager : public engine::MonoBehaviour {
    VANTREL_TYPE(TutorialManager, engine::MonoBehaviour)

    enum class TutorialStage { Look = 0, Movement = 1, Pickup = 2, Shoot = 3, Finished = 4 };

    /// Objects the tutorial switches on at the start and again when it goes away.
    std::vector<engine::Ref<engine::GameObject>> OriginalDeactivate;
    /// From the locator.
    engine::Ref<FPSPlayer> player;
    /// The lesson's enemies; an entry whose object is gone counts as beaten.
    std::vector<engine::Ref<Stats>> enemies;
    engine::Ref<engine::GameObject> TutorialCanvas;
    /// The gun lying in the scene for the pick-up lesson.
    engine::Ref<engine::GameObject> TutorialGun;
    engine::Ref<TextOrImageFader> LookTutorial;
    engine::Ref<TextOrImageFader> MovementTutorial;
    std::vector<engine::Ref<engine::GameObject>> GrabWeaponTutorial;
    std::vector<engine::Ref<engine::GameObject>> ShootTutorial;
    /// Carries the end animation, whose last event calls UIEndTutorialAnimation.Ended.
    engine::Ref<engine::Image> EndTutorialObj;

    TutorialStage stage = TutorialStage::Look;
    /// Euler angles (degrees) of the player, saved 2 s after the start.
    engine::Vector3 originalrot;
    /// Player position at the start of the movement lesson.
    engine::Vector3 originalpos;
    /// Seconds in the current stage, capped at 3.5.
    float fTimer = 0.0f;
    bool bSavedRotation = false;
    /// The tutorial has been finished: stored at the start, or the finished stage reached.
    bool finished = false;
    /// The player has moved far enough in the movement lesson.
    bool bFlag1 = false;
    /// From the locator; its loading overlay holds the lessons while it shows.
    engine::Ref<UIManager> UI;
    engine::Ref<UIGamePlay> gameplay;
    engine::Ref<UIInformationManager> infomngr;
    /// The finished stage has not acted yet.
    bool enter = true;
    bool skipped = false;

    /// The HUD's skip button: ends the run and loads the menu or the level select.
    void Skip();
    /// The back key's skip: ends the tutorial at once and loads nothing itself.
    void SkipWithBackButton();
    /// The end animation is over: ends the run and loads the menu or the level select.
    void FinishedTutorial();
    /// Hides the hints, brings the HUD back, stores that a run has ended and jumps to the finished
    /// stage.
    void ForceEndTutorial();
    void NextStage();
    /// Every enemy of the lesson is gone (at once for an empty list).
    bool EnemiesDied() const;

    static void Describe(engine::TypeBuilder<TutorialManager>& t);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void LookStep();
    void MovementStep();
    void PickupStep();
    void ShootStep();
    void FinishedStep();
    /// After the look, move and pick-up steps: every enemy gone ends the lessons at once.
    void EndWhenEnemiesGone();
    /// "Menu" when the tutorial was never finished and an earlier run had ended, else "LevelSelect".
    void LoadNext(bool replaying);
    void SetJoystick(bool shown, const engine::Color& tint);
    void SetFireButtonTint(const engine::Color& tint);
    void SetHudLabels(bool shown);

    LogOnce missing;
};

}  // namespace game

VANTREL_ENUM_NAMES(game::TutorialManager::TutorialStage, {0, "Look"}, {1, "Movement"}, {2, "Pickup"},
                   {3, "Shoot"}, {4, "Finished"})
