#include "game/screens/UIDifficultySelection.h"

#include "engine/scene/GameObject.h"
#include "game/core/BackButton.h"
#include "game/flow/UIManager.h"

namespace game {

void UIDifficultySelection::OnEnable() { BackButton::AddPopup(this); }

void UIDifficultySelection::OnDisable() { BackButton::RemovePopup(this); }

void UIDifficultySelection::Close() {
    gameObject()->SetActive(false);
    UIManager::LoadScene("LevelSelect");
}

}  // namespace game
