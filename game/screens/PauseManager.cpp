#include "game/screens/PauseManager.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/BackButton.h"
#include "game/core/SceneManagement.h"
#include "game/flow/UIManager.h"

namespace game {

void PauseManager::OnEnable() {
    BackButton::AddPopup(this);
    bClosing = false;
    opened = true;
}

void PauseManager::OnDisable() {
    BackButton::RemovePopup(this);
    if (bClosing && engine::Time::timeScale() == 0.0f) engine::Time::SetTimeScale(1.0f);
    opened = false;
}

void PauseManager::ClosePauseCanvas() {
    bClosing = true;
    gameObject()->SetActive(false);
}

void PauseManager::ReturnToMenu() {
    SceneManagement::Load("Menu");
    bClosing = true;
    gameObject()->SetActive(false);
}

void PauseManager::RestartLevel() {
    // The reloaded level's player restores the time scale.
    gameObject()->SetActive(false);
    UIManager::LoadScene(SceneManagement::Name());
}

}  // namespace game
