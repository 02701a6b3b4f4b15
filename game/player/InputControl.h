#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/InputIntents.h"
#include "game/player/InterfaceRef.h"
#include "game/player/LogOnce.h"

namespace game {

class IPlayerHud;

/// Turns the device into the player's intents every frame, from the keyboard and gamepad (the
/// `keyboard` flag) or from the touch screen: the HUD's gameplay buttons, the touch-controls
/// package and the stick's direction flags.
class InputControl : public engine::MonoBehaviour, public InputIntents {
    VANTREL_TYPE(InputControl, engine::MonoBehaviour)

    InterfaceRef<IPlayerHud> managerUI;
    /// Keyboard and gamepad instead of the touch screen.
    bool keyboard = false;
    /// The camera whose pitch slows the touch look near the vertical.
    engine::Ref<engine::Transform> m_Camera;
    /// Touch look factors beyond 30° and beyond 60° of pitch.
    float m_XLookSlow1 = 1.0f;
    float m_XLookSlow2 = 1.0f;

    /// The HUD zoom button's click: toggles the aim intent.
    void OnZoomButtonClick();
    float mouseWheel() const;

    static void Describe(engine::TypeBuilder<InputControl>& t);

private:
    void Start() override;
    void Update() override;
    void ReadTouchSource();
    bool ButtonsShown();

    LogOnce missing;
};

}  // namespace game
