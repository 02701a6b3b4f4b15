/*
 * Answers polls for on-screen buttons by reading a UIButton's m_Status, with the look values taken
 * from the touch pad. Held leaves the flag alone, while Tap clears it, so the two kinds of getter
 * treat the same press differently. A button reference that is not alive reads as not pressed and
 * is reported.
 */
#include "game/player/UIInputManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/player/UIButton.h"
#include "game/player/UIMovementTouch.h"

namespace game {

void UIInputManager::Awake() {
    if (!instance) instance = engine::Ref<UIInputManager>(this);
}

void UIInputManager::Missing(const char* field) {
    missing.Error(std::string("UIInputManager: ") + field + " is not set; it reads as not pressed", this);
}

bool UIInputManager::Held(const engine::Ref<UIButton>& button, const char* field) {
    UIButton* b = button.Alive();
    if (!b) {
        Missing(field);
        return false;
    }
    return b->m_Status;
}

bool UIInputManager::Tap(const engine::Ref<UIButton>& button, const char* field) {
    UIButton* b = button.Alive();
    if (!b) {
        Missing(field);
        return false;
    }
    if (!b->m_Status) return false;
    // Clearing the flag uses up the press. UIButton::OnPointerUp returns early on a cleared flag,
    // so the release that follows raises no up handlers.
    b->m_Status = false;
    return true;
}

// Without a live pad the look reads 0, and unlike the buttons nothing is logged.
float UIInputManager::GetLookX() const {
    UIMovementTouch* t = m_MoveCamera.Alive();
    return t ? t->m_DistanceMoved.x : 0.0f;
}

float UIInputManager::GetLookY() const {
    UIMovementTouch* t = m_MoveCamera.Alive();
    return t ? t->m_DistanceMoved.y : 0.0f;
}

void UIInputManager::Describe(engine::TypeBuilder<UIInputManager>& t) {
    t.Field("m_RightSwapButton", &UIInputManager::m_RightSwapButton)
        .Field("m_LeftSwapButton", &UIInputManager::m_LeftSwapButton)
        .Field("m_FireButton", &UIInputManager::m_FireButton)
        .Field("m_ReloadButton", &UIInputManager::m_ReloadButton)
        .Field("m_ZoomButton", &UIInputManager::m_ZoomButton)
        .Field("m_JumpButton", &UIInputManager::m_JumpButton)
        .Field("m_RunButton", &UIInputManager::m_RunButton)
        .Field("m_CrouchButton", &UIInputManager::m_CrouchButton)
        .Field("m_PauseButton", &UIInputManager::m_PauseButton)
        .Field("m_PickUpButton", &UIInputManager::m_PickUpButton)
        .Field("m_MoveCamera", &UIInputManager::m_MoveCamera);
}

}  // namespace game
