#include "platform/touch/TouchZone.h"

#include "engine/ui/EventSystem.h"
#include "platform/touch/TouchControls.h"

namespace platform {

void TouchZone::OnEnable() {
    horizontal = TouchControls::Registry().EnsureAxis(horizontalAxisName);
    vertical = TouchControls::Registry().EnsureAxis(verticalAxisName);
    TouchControls::ControlEnabled();
}

void TouchZone::OnDisable() {
    frameX = frameY = 0.0f;
    if (horizontal) horizontal->Update(0.0f);
    if (vertical) vertical->Update(0.0f);
    TouchControls::ControlDisabled();
}

void TouchZone::OnDrag(const engine::PointerEventData& e) {
    // Several moves in one frame add up to that frame's movement.
    frameX += e.delta.x * sensitivity;
    frameY += e.delta.y * sensitivity;
    if (horizontal) horizontal->Update(frameX);
    if (vertical) vertical->Update(frameY);
}

void TouchZone::OnPointerUp(const engine::PointerEventData&) {
    frameX = frameY = 0.0f;
    if (horizontal) horizontal->Update(0.0f);
    if (vertical) vertical->Update(0.0f);
}

// Pointer events come before the frame's updates; once those have read the movement it is spent.
void TouchZone::LateUpdate() {
    frameX = frameY = 0.0f;
    if (horizontal) horizontal->Update(0.0f);
    if (vertical) vertical->Update(0.0f);
}

}  // namespace platform
