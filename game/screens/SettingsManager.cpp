#include "game/screens/SettingsManager.h"

#include "engine/time/Time.h"
#include "game/core/BackButton.h"
#include "game/core/SceneManagement.h"

namespace game {

void SettingsManager::OnEnable() {
    BackButton::AddPopup(this);
    m_RateUsClicked = false;
    if (auto* touch = m_CameraMoveTouch.Alive()) touch->SetActive(false);
}

void SettingsManager::OnDisable() {
    BackButton::RemovePopup(this);
    int menu = SceneManagement::MenuIndex();
    if (menu < 0 || SceneManagement::Index() != menu) return;
    // The menu's own pause resumes here, unless the rate popup takes over.
    if (engine::Time::timeScale() == 0.0f && !m_RateUsClicked) engine::Time::SetTimeScale(1.0f);
    if (auto* touch = m_CameraMoveTouch.Alive()) touch->SetActive(true);
}

void SettingsManager::CloseButtonClicked() {
    gameObject()->SetActive(false);
    if (auto* pause = MyPauseCanvas.Alive()) pause->SetActive(SceneManagement::IsLevel());
}

void SettingsManager::Describe(engine::TypeBuilder<SettingsManager>& t) {
    t.Field("m_CameraMoveTouch", &SettingsManager::m_CameraMoveTouch)
        .Field("MyPauseCanvas", &SettingsManager::MyPauseCanvas)
        .Method("CloseButtonClicked", &SettingsManager::CloseButtonClicked)
        .Method("RateUsClicked", &SettingsManager::RateUsClicked);
}

}  // namespace game
