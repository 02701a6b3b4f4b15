/*
 * Drives a fixed sequence of lessons as a state machine stepped once per frame. Start looks up the
 * HUD, the player and the information texts and hides the HUD parts that the lessons bring back.
 * Update waits for the loading overlay, advances a capped stage timer and calls the step of the
 * current stage; a step that is satisfied sets up the next lesson and restarts the timer. Both
 * skips, the end of the animation and OnDisable meet in ForceEndTutorial, which restores the HUD
 * and selects the finished stage. FinishedStep then acts once, guarded by enter.
 */
#include "game/flow/TutorialManager.h"

#include <algorithm>
#include <cmath>

#include "engine/analytics/Analytics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/Data.h"
#include "game/core/Locator.h"
#include "game/flow/UIGamePlay.h"
#include "game/flow/UIInformationManager.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/Stats.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {
// Must not drop below kStepAfter: the timer would never reach it and no lesson could advance.
constexpr float kStageTimerCap = 3.5f;
constexpr float kSaveRotationAfter = 2.0f;
constexpr float kStepAfter = 3.0f;
constexpr float kLookYaw = 10.0f;
constexpr float kLookPitch = 1.5f;
// Compared with a squared length, so this is about 3.16 world units.
constexpr float kMoveSquared = 10.0f;

// Accepts null, so callers can pass the result of Alive() straight in.
void Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool value) {
    for (auto& ref : objects) Show(ref.Alive(), value);
}
// Null for a missing text or one without a parent, which Show then ignores.
engine::GameObject* ParentOf(engine::Text* text) {
    if (!text) return nullptr;
    engine::Transform* parent = text->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}
}  // namespace

void TutorialManager::Awake() { Locator::Add(this, false); }

void TutorialManager::Start() {
    UI = Locator::Get<UIManager>();
    gameplay = Locator::Get<UIGamePlay>();
    player = Locator::Get<FPSPlayer>();
    infomngr = UIInformationManager::Instance();
    // Before the HUD has ever been shown its holder of texts has not woken, so it is no instance
    // yet; its scene references are there all the same.
    if (!infomngr && gameplay)
        infomngr = gameplay.Alive()->gameObject()->GetComponentInChildren<UIInformationManager>(true);
    if (UIGamePlay* hud = gameplay.Alive()) {
        Show(hud->cubePanel(), false);
        Show(hud->pauseButtonGameObject(), false);
        if (engine::Image* cross = hud->crosshairs()) Show(cross->gameObject(), false);
    }
    // Holds what earlier runs stored. Only FinishedStep raises it later, so a skipped first run
    // leaves it false for LoadNext.
    finished = Data::FinishedTutorial();
    engine::Analytics::CustomEvent(finished ? "ReplayingTutorial" : "TutorialStarted");
    if (TextOrImageFader* look = LookTutorial.Alive()) Show(look->gameObject(), true);
    // Comes before the joystick and fire panel are hidden, so either of them would still end up
    // hidden if the list contained it.
    ShowAll(OriginalDeactivate, true);
    if (UIGamePlay* hud = gameplay.Alive()) {
        if (Joystick* stick = hud->joystick()) Show(stick->gameObject(), false);
        Show(hud->firePanel(), false);
    }
    SetHudLabels(false);
}

void TutorialManager::Update() {
    if (UIManager* ui = UI.Alive()) {
        if (UILoading* overlay = ui->Loader()) {
            // Leaves before the timer advances, so time spent behind the overlay does not count
            // towards a lesson.
            if (overlay->gameObject()->activeInHierarchy()) return;
            if (UIGamePlay* hud = gameplay.Alive()) Show(hud->gameObject(), true);
            Show(TutorialCanvas.Alive(), true);
            // FinishedStep hides the skip button only once; without this test the next frame would
            // show it again.
            if (stage != TutorialStage::Finished)
                if (UIInformationManager* info = infomngr.Alive())
                    Show(info->SkipTutorialButton.Alive(), true);
        }
    }
    fTimer = std::min(fTimer + engine::Time::deltaTime(), kStageTimerCap);
    // Taken a second before the first step can run, so LookStep has an angle to compare with.
    // Without a player the flag stays false and the save is tried again next frame.
    if (fTimer >= kSaveRotationAfter && !bSavedRotation) {
        if (FPSPlayer* p = player.Alive()) {
            originalrot = p->transform()->eulerAngles();
            bSavedRotation = true;
        } else {
            missing.Error("TutorialManager: no player, the lessons wait", this);
        }
    }
    // The steps restart the timer at 0, so a lesson's condition is first tested 3 s in, even if
    // the player meets it earlier. The finished stage does not wait.
    if (fTimer < kStepAfter && stage != TutorialStage::Finished) return;
    switch (stage) {
        case TutorialStage::Look:
            LookStep();
            break;
        case TutorialStage::Movement:
            MovementStep();
            break;
        case TutorialStage::Pickup:
            PickupStep();
            break;
        case TutorialStage::Shoot:
            ShootStep();
            // ShootStep has just tested the enemies itself. Going on to the shared check would
            // show the end image in the same frame, ahead of FinishedStep.
            return;
        case TutorialStage::Finished:
            FinishedStep();
            return;
    }
    EndWhenEnemiesGone();
}

void TutorialManager::LookStep() {
    FPSPlayer* p = player.Alive();
    engine::Camera* camera = engine::Camera::main();
    if (!p || !camera || !bSavedRotation) {
        missing.Error("TutorialManager: the look lesson needs the player and the main camera", this);
        return;
    }
    TextOrImageFader* hint = LookTutorial.Alive();
    if (!hint) missing.Error("TutorialManager: no look hint; the lesson goes on without it", this);
    if (!hint || !hint->bFadingOut) {
        // Raw 0..360 Euler angles, as the engine reads them back.
        float yaw = p->transform()->eulerAngles().y;
        float pitch = camera->transform()->eulerAngles().x;
        // Passing either limit is enough: from a saved yaw of 90, a yaw of 100 still waits and 101
        // goes on.
        if (std::abs(yaw - originalrot.y) <= kLookYaw && std::abs(pitch - originalrot.x) <= kLookPitch)
            return;
        // This sets bFadingOut, so later frames skip the angle test and turning back does not undo
        // the lesson.
        if (hint) hint->FadeOut();
    }
    // The look lesson waits for its hint's fade to end.
    if (hint && hint->gameObject()->activeSelf()) return;
    // Red marks the control being taught; MovementStep paints it white again.
    SetJoystick(true, engine::Color::red());
    bFlag1 = false;
    if (TextOrImageFader* move = MovementTutorial.Alive()) Show(move->gameObject(), true);
    // Measured from here, so walking done during the look lesson does not count.
    originalpos = p->transform()->position();
    fTimer = 0.0f;
    stage = TutorialStage::Movement;
}

void TutorialManager::MovementStep() {
    FPSPlayer* p = player.Alive();
    if (!p) {
        missing.Error("TutorialManager: no player, the lessons wait", this);
        return;
    }
    // The flag latches, so walking back does not undo it. A move of 3 along one axis and 1 along
    // another gives exactly 10 and is not enough; 3 and 2 give 13 and pass.
    if ((p->transform()->position() - originalpos).sqrMagnitude() > kMoveSquared) bFlag1 = true;
    if (!bFlag1) return;
    TextOrImageFader* hint = MovementTutorial.Alive();
    if (hint && !hint->bFadingOut) {
        // The handover takes a second pass: the next update finds bFadingOut set and goes on
        // below.
        hint->FadeOut();
        return;
    }
    // Moves on once the hint's fade has started, whether or not it has ended: a fast fade hides
    // the hint within its first step, and waiting for it to be still visible would stall here.
    SetJoystick(true, engine::Color::white());
    bFlag1 = false;
    ShowAll(GrabWeaponTutorial, true);
    fTimer = 0.0f;
    stage = TutorialStage::Pickup;
}

void TutorialManager::PickupStep() {
    FPSPlayer* p = player.Alive();
    Weapon* held = p ? p->WeaponBehaviorComponent.Alive() : nullptr;
    // A firearm: more than one round per clip (melee weapons have one).
    if (!held || held->bulletsPerClip <= 1) return;
    ShowAll(GrabWeaponTutorial, false);
    engine::Object::Destroy(TutorialGun);
    if (UIGamePlay* hud = gameplay.Alive()) Show(hud->firePanel(), true);
    // Red until ShootStep restores white, as with the joystick.
    SetFireButtonTint(engine::Color::red());
    ShowAll(ShootTutorial, true);
    if (UIGamePlay* hud = gameplay.Alive())
        if (engine::Image* cross = hud->crosshairs()) Show(cross->gameObject(), true);
    fTimer = 0.0f;
    stage = TutorialStage::Shoot;
}

void TutorialManager::ShootStep() {
    // The lesson ends when the enemies are gone, however that came about; shots fired are not
    // counted.
    if (!EnemiesDied()) return;
    ShowAll(ShootTutorial, false);
    fTimer = 0.0f;
    SetFireButtonTint(engine::Color::white());
    stage = TutorialStage::Finished;
}

// Leaves the timer alone, since the finished stage ignores it. With no enemies listed, the lessons
// end the first time a step runs.
void TutorialManager::EndWhenEnemiesGone() {
    if (!EnemiesDied()) return;
    if (engine::Image* end = EndTutorialObj.Alive()) Show(end->gameObject(), true);
    stage = TutorialStage::Finished;
}

// Called every frame in the finished stage; clearing enter at the end makes it act once, after a
// skip too.
void TutorialManager::FinishedStep() {
    if (!enter) return;
    if (UIInformationManager* info = infomngr.Alive()) Show(info->SkipTutorialButton.Alive(), false);
    // A skipped run is not a finished one (it would otherwise be stored as finished whenever no
    // loading overlay holds this step back).
    if (!skipped) {
        // Set before the end animation plays, so by the time FinishedTutorial is called LoadNext
        // picks "LevelSelect".
        finished = true;
        Data::FinishedTutorial(true);
        if (engine::Image* end = EndTutorialObj.Alive())
            Show(end->gameObject(), true);
        else
            missing.Error("TutorialManager: no end animation; the run ends only by skipping", this);
    }
    enter = false;
}

bool TutorialManager::EnemiesDied() const {
    // Gone in any way counts: a despawned enemy, or one that fell out of the world with health
    // left, must not hold the lesson for ever.
    return std::none_of(enemies.begin(), enemies.end(),
                        [](const engine::Ref<Stats>& e) { return e.Alive(); });
}

// Changes only the stage and the timer; the hints and HUD parts a step would switch stay as they
// are. It stops at Finished, so the cast never leaves the enum, and relies on the stage values
// being consecutive.
void TutorialManager::NextStage() {
    fTimer = 0.0f;
    if (stage != TutorialStage::Finished) stage = static_cast<TutorialStage>(static_cast<int>(stage) + 1);
}

void TutorialManager::Skip() {
    engine::Analytics::CustomEvent("TutorialSkipped");
    skipped = true;
    // Must be read before ForceEndTutorial, which stores true; read afterwards, a first run that
    // is skipped would lead to "Menu" instead of "LevelSelect".
    bool replaying = Data::ReplayingTutorial();
    ForceEndTutorial();
    LoadNext(replaying);
}

void TutorialManager::SkipWithBackButton() {
    engine::Analytics::CustomEvent("TutorialSkipped");
    skipped = true;
    ForceEndTutorial();
}

void TutorialManager::FinishedTutorial() {
    engine::Analytics::CustomEvent("TutorialFinished");
    bool replaying = Data::ReplayingTutorial();
    ForceEndTutorial();
    LoadNext(replaying);
}

// Skipping the first run gives "LevelSelect"; skipping a later one, with the tutorial still never
// finished, gives "Menu"; once it has been finished, the result is "LevelSelect" either way.
void TutorialManager::LoadNext(bool replaying) {
    UIManager::LoadScene(!finished && replaying ? "Menu" : "LevelSelect");
}

// Only sets fixed states, so the second call that OnDisable makes after a skip is harmless. It
// leaves finished and the skip button to FinishedStep.
void TutorialManager::ForceEndTutorial() {
    if (UIGamePlay* hud = gameplay.Alive()) {
        SetJoystick(true, engine::Color::white());
        Show(hud->firePanel(), true);
        SetFireButtonTint(engine::Color::white());
        Show(hud->pauseButtonGameObject(), true);
    }
    SetHudLabels(true);
    if (auto* look = LookTutorial.Alive()) Show(look->gameObject(), false);
    if (auto* move = MovementTutorial.Alive()) Show(move->gameObject(), false);
    ShowAll(GrabWeaponTutorial, false);
    ShowAll(ShootTutorial, false);
    // Stored for finished, skipped and abandoned runs alike, since OnDisable comes through here
    // too.
    Data::ReplayingTutorial(true);
    // Past the stage timer's 3.5 s cap, so the finished step runs on the next frame.
    fTimer = 4.0f;
    stage = TutorialStage::Finished;
}

// Gives back the crosshairs and cube panel that Start hid, which ForceEndTutorial does not touch.
// The HUD may already be gone by now, hence the check.
void TutorialManager::OnDisable() {
    if (UIGamePlay* hud = gameplay.Alive()) {
        if (engine::Image* cross = hud->crosshairs()) Show(cross->gameObject(), true);
        Show(hud->cubePanel(), true);
    }
    ShowAll(OriginalDeactivate, true);
    ForceEndTutorial();
}

// The tint is applied only when showing; a stick being hidden keeps its colour.
void TutorialManager::SetJoystick(bool shown, const engine::Color& tint) {
    UIGamePlay* hud = gameplay.Alive();
    Joystick* stick = hud ? hud->joystick() : nullptr;
    if (!stick) return;
    Show(stick->gameObject(), shown);
    if (shown) stick->SetColor(tint);
}

void TutorialManager::SetFireButtonTint(const engine::Color& tint) {
    UIGamePlay* hud = gameplay.Alive();
    if (engine::Image* button = hud ? hud->fireButtonImage() : nullptr) button->color = tint;
}

void TutorialManager::SetHudLabels(bool shown) {
    UIInformationManager* info = infomngr.Alive();
    if (!info) return;
    Show(ParentOf(info->m_LevelText.Alive()), shown);
    Show(ParentOf(info->m_EnemyText.Alive()), shown);
}

// A player set through this field is replaced by the locator's in Start. The run's own state, such
// as the timer and flags, is not registered, apart from stage.
void TutorialManager::Describe(engine::TypeBuilder<TutorialManager>& t) {
    t.Field("OriginalDeactivate", &TutorialManager::OriginalDeactivate)
        .Field("player", &TutorialManager::player)
        .Field("enemies", &TutorialManager::enemies)
        .Field("TutorialCanvas", &TutorialManager::TutorialCanvas)
        .Field("TutorialGun", &TutorialManager::TutorialGun)
        .Field("LookTutorial", &TutorialManager::LookTutorial)
        .Field("MovementTutorial", &TutorialManager::MovementTutorial)
        .Field("GrabWeaponTutorial", &TutorialManager::GrabWeaponTutorial)
        .Field("ShootTutorial", &TutorialManager::ShootTutorial)
        .Field("EndTutorialObj", &TutorialManager::EndTutorialObj)
        .Field("stage", &TutorialManager::stage)
        .Method("Skip", &TutorialManager::Skip)
        .Method("SkipWithBackButton", &TutorialManager::SkipWithBackButton)
        .Method("FinishedTutorial", &TutorialManager::FinishedTutorial)
        .Method("ForceEndTutorial", &TutorialManager::ForceEndTutorial)
        .Method("NextStage", &TutorialManager::NextStage);
}

}  // namespace game
