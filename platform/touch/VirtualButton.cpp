/*
 * Turns queued presses and releases into per-frame button state. Each query latches first, so
 * reads within one frame agree even if more events are queued between them.
 */
#include "platform/touch/VirtualButton.h"

#include "engine/scene/Engine.h"

namespace platform {

namespace {
long long CurrentFrame() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().clock().frameCount : 0;
}
}  // namespace

void VirtualButton::Latch() {
    long long frame = CurrentFrame();
    if (frame == latchedFrame) return;
    latchedFrame = frame;
    down = up = false;
    while (!pending.empty()) {
        bool value = pending.front();
        pending.pop_front();
        // A value equal to the held one is dropped without using up the frame's single change.
        if (value == held) continue;
        held = value;
        down = value;
        up = !value;
        break;
    }
}

bool VirtualButton::GetButton() {
    Latch();
    return held;
}

bool VirtualButton::GetButtonDown() {
    Latch();
    return down;
}

bool VirtualButton::GetButtonUp() {
    Latch();
    return up;
}

}  // namespace platform
