/*
 * Hooks the zoom button's click to ZoomAction, which forwards it to the scene's InputControl.
 */
#include "game/player/UIZoomButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Finds.h"
#include "game/player/InputControl.h"

namespace game {

void UIZoomButton::Start() {
    engine::Button* button = ZoomButton.Alive();
    if (!button) {
        engine::Log::Error("UIZoomButton: ZoomButton is not set; the zoom button does nothing", this);
        return;
    }
    // The listener holds a Ref and not a bare this, so a click that arrives after the component is
    // gone does nothing.
    engine::Ref<UIZoomButton> self(this);
    button->onClick.AddListener(
        [self] {
            if (UIZoomButton* z = self.Alive()) z->ZoomAction();
        },
        this);
}

void UIZoomButton::ZoomAction() {
    engine::Log::Info("Click on zoom button", this);
    // Looked up on each click, so a value set through Describe is replaced and an InputControl
    // created later is still found.
    inputControl = engine::FindObjectOfType<InputControl>();
    if (InputControl* input = inputControl.Alive())
        input->OnZoomButtonClick();
    else
        engine::Log::Error("UIZoomButton: no InputControl in the scene", this);
}

void UIZoomButton::Describe(engine::TypeBuilder<UIZoomButton>& t) {
    t.Field("ZoomButton", &UIZoomButton::ZoomButton)
        .Field("inputControl", &UIZoomButton::inputControl)
        .Method("ZoomAction", &UIZoomButton::ZoomAction);
}

}  // namespace game
