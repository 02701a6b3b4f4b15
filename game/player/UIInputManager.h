#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class UIButton;
class UIMovementTouch;

/// The on-screen gameplay buttons and the stick's direction flags, read by the input mapping and
/// the walker. The first one created is the instance.
class UIInputManager : public engine::MonoBehaviour {
    VANTREL_TYPE(UIInputManager, engine::MonoBehaviour)

    static inline engine::Ref<UIInputManager> instance;

    engine::Ref<UIButton> m_RightSwapButton;
    engine::Ref<UIButton> m_LeftSwapButton;
    engine::Ref<UIButton> m_FireButton;
    engine::Ref<UIButton> m_ReloadButton;
    engine::Ref<UIButton> m_ZoomButton;
    engine::Ref<UIButton> m_JumpButton;
    engine::Ref<UIButton> m_RunButton;
    engine::Ref<UIButton> m_CrouchButton;
    engine::Ref<UIButton> m_PauseButton;
    engine::Ref<UIButton> m_PickUpButton;
    engine::Ref<UIMovementTouch> m_MoveCamera;

    /// Written by the joystick mover from the stick.
    bool getLeft = false;
    bool getRight = false;
    bool getForward = false;
    bool getBack = false;

    // Held status.
    bool GetFire() { return Held(m_FireButton, "m_FireButton"); }
    bool GetRun() { return Held(m_RunButton, "m_RunButton"); }
    bool GetCrouch() { return Held(m_CrouchButton, "m_CrouchButton"); }
    bool GetPickUp() { return Held(m_PickUpButton, "m_PickUpButton"); }
    bool GetRightSwap() { return Held(m_RightSwapButton, "m_RightSwapButton"); }
    bool GetleftSwap() { return Held(m_LeftSwapButton, "m_LeftSwapButton"); }
    // One-shot: a tap reads true once, and a button kept down reads true only once.
    bool GetReload() { return Tap(m_ReloadButton, "m_ReloadButton"); }
    bool GetZoom() { return Tap(m_ZoomButton, "m_ZoomButton"); }
    bool GetJump() { return Tap(m_JumpButton, "m_JumpButton"); }
    bool GetPause() { return Tap(m_PauseButton, "m_PauseButton"); }
    bool GetFastWalk() const { return true; }

    bool GetLeft() const { return getLeft; }
    bool GetRight() const { return getRight; }
    bool GetForward() const { return getForward; }
    bool GetBack() const { return getBack; }
    float GetLookX() const;
    float GetLookY() const;

    static void Describe(engine::TypeBuilder<UIInputManager>& t);

private:
    void Awake() override;
    bool Held(const engine::Ref<UIButton>& button, const char* field);
    bool Tap(const engine::Ref<UIButton>& button, const char* field);
    void Missing(const char* field);

    LogOnce missing;
};

}  // namespace game
