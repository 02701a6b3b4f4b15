/*
 * Runs the settings popup: enabling it joins the back-key stack and turns the camera touch area
 * off, disabling it leaves the stack and, in the menu scene only, restores time and touch. Closing
 * just deactivates the object, so that clean-up sits in OnDisable. Start and ToggleFPS keep the
 * switch equal to the display on the launch object.
 */
#include "game/screens/SettingsManager.h"

#include "engine/time/Time.h"
#include "game/core/BackButton.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"

namespace game {

// The halves always take opposite sprites: on puts onSprite left and offSprite right, off swaps
// them.
void SettingsManager::ToggleButton::TurnOn(bool value) {
    on = value;
    if (engine::Image* l = left.Alive()) l->sprite = on ? onSprite : offSprite;
    if (engine::Image* r = right.Alive()) r->sprite = on ? offSprite : onSprite;
}

namespace {
// The frame-rate display the switch drives: on the launch object, or nullptr.
engine::Behaviour* FrameRateDisplay() {
    LaunchController* launch = Locator::Get<LaunchController>();
    return launch ? dynamic_cast<engine::Behaviour*>(launch->gameObject()->GetComponentByTypeName("FPSDisplay"))
                  : nullptr;
}
}  // namespace

void SettingsManager::Start() {
    toggleButton.Initialize();
    // A window run shows the frame rate from the start; the switch must not claim it is off.
    if (engine::Behaviour* display = FrameRateDisplay(); display && display->enabled()) toggleButton.TurnOn(true);
}

void SettingsManager::OnEnable() {
    BackButton::AddPopup(this);
    // Cleared on each opening, so a press from an earlier one does not keep the menu paused in
    // OnDisable.
    m_RateUsClicked = false;
    if (auto* touch = m_CameraMoveTouch.Alive()) touch->SetActive(false);
}

void SettingsManager::OnDisable() {
    BackButton::RemovePopup(this);
    int menu = SceneManagement::MenuIndex();
    // Outside the menu scene, or with a negative menu index, time scale and touch area stay as
    // they are.
    if (menu < 0 || SceneManagement::Index() != menu) return;
    // The menu's own pause resumes here, unless the rate popup takes over.
    if (engine::Time::timeScale() == 0.0f && !m_RateUsClicked) engine::Time::SetTimeScale(1.0f);
    if (auto* touch = m_CameraMoveTouch.Alive()) touch->SetActive(true);
}

void SettingsManager::CloseButtonClicked() {
    gameObject()->SetActive(false);
    // In a level the pause canvas comes back; elsewhere the same call hides it.
    if (auto* pause = MyPauseCanvas.Alive()) pause->SetActive(SceneManagement::IsLevel());
}

void SettingsManager::ToggleFPS() {
    engine::Behaviour* display = FrameRateDisplay();
    if (!display) return;
    toggleButton.Press();
    display->SetEnabled(toggleButton.On());
}

void SettingsManager::Describe(engine::TypeBuilder<SettingsManager>& t) {
    t.Field("m_CameraMoveTouch", &SettingsManager::m_CameraMoveTouch)
        .Field("MyPauseCanvas", &SettingsManager::MyPauseCanvas)
        .Field("rateUsButton", &SettingsManager::rateUsButton)
        .Field("privacyPolicyButton", &SettingsManager::privacyPolicyButton)
        .Field("m_SettingsText", &SettingsManager::m_SettingsText)
        .Field("m_FpsText", &SettingsManager::m_FpsText)
        .Field("toggleButton", &SettingsManager::toggleButton)
        .Method("CloseButtonClicked", &SettingsManager::CloseButtonClicked)
        .Method("RateUsClicked", &SettingsManager::RateUsClicked)
        .Method("ToggleFPS", &SettingsManager::ToggleFPS);
}

}  // namespace game
