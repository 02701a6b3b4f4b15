#include "platform/touch/TouchButton.h"

#include "platform/touch/TouchControls.h"

namespace platform {

void TouchButton::OnEnable() {
    button = TouchControls::Registry().EnsureButton(buttonName);
    TouchControls::ControlEnabled();
}

void TouchButton::OnDisable() {
    // A finger lifted while the widget was hidden must not leave the button held.
    if (down && button) button->Released();
    down = false;
    TouchControls::ControlDisabled();
}

void TouchButton::OnPointerDown(const engine::PointerEventData&) {
    if (!button || down) return;
    down = true;
    button->Pressed();
}

void TouchButton::OnPointerUp(const engine::PointerEventData&) {
    if (!button || !down) return;
    down = false;
    button->Released();
}

}  // namespace platform
