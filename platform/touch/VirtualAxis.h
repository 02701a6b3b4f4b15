#pragma once
#include <string>

namespace platform {

/// A named axis whose value is set by an on-screen control and read by the game.
class VirtualAxis {
public:
    explicit VirtualAxis(std::string name, bool matchWithInputManager = true)
        : axisName(std::move(name)), match(matchWithInputManager) {}

    const std::string& name() const { return axisName; }
    /// The axis stands in for the input settings' axis of the same name.
    bool matchWithInputManager() const { return match; }

    void Update(float value) { current = value; }
    float GetValue() const { return current; }
    /// Virtual axes have no smoothing: the raw value is the value.
    float GetValueRaw() const { return current; }

private:
    std::string axisName;
    bool match;
    float current = 0.0f;
};

}  // namespace platform
