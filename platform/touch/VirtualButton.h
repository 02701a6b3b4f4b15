#pragma once
#include <deque>
#include <string>

namespace platform {

/// A named button pressed and released by an on-screen control. Like the engine's devices, a
/// button changes at most once per frame: a press and a release inside one frame show as a press
/// for one frame and the release in the next, so no tap is lost. The frame a change belongs to is
/// the first frame in which the button is read after it happened.
class VirtualButton {
public:
    explicit VirtualButton(std::string name) : buttonName(std::move(name)) {}

    const std::string& name() const { return buttonName; }

    void Pressed() { pending.push_back(true); }
    void Released() { pending.push_back(false); }

    bool GetButton();
    /// True in exactly one frame per press.
    bool GetButtonDown();
    bool GetButtonUp();

private:
    void Latch();

    std::string buttonName;
    std::deque<bool> pending;
    long long latchedFrame = -1;
    bool held = false;
    bool down = false;
    bool up = false;
};

}  // namespace platform
