#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class InputControl;

/// Opens the pause popup on the player's pause press (key, gamepad or the HUD's pause button) and
/// closes it on the next one. The player's own pause input stops and restores time on the same
/// press; this only shows the popup.
class PauseOpener : public engine::MonoBehaviour {
    VANTREL_TYPE(PauseOpener, engine::MonoBehaviour)

    /// The popup's object (with its PauseManager).
    engine::Ref<engine::GameObject> pausePopup;

    static void Describe(engine::TypeBuilder<PauseOpener>& t) { t.Field("pausePopup", &PauseOpener::pausePopup); }

private:
    // After the frame's updates, so the player's input has read this frame's press.
    void LateUpdate() override;

    engine::Ref<InputControl> input;
};

}  // namespace game
