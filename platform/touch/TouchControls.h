#pragma once
#include <string_view>

#include "platform/touch/VirtualInputRegistry.h"

namespace platform {

/// The touch-controls package: named on-screen buttons and axes (touch zones) the game queries by
/// name. Controls are `TouchButton` and `TouchZone` components on canvas widgets; code and tests
/// can press buttons and set axes directly.
class TouchControls {
public:
    static bool GetButton(std::string_view name) { return Registry().GetButton(name); }
    /// True in exactly one frame per press.
    static bool GetButtonDown(std::string_view name) { return Registry().GetButtonDown(name); }
    static bool GetButtonUp(std::string_view name) { return Registry().GetButtonUp(name); }
    /// This frame's value of a named axis; 0 for a name no control has.
    static float GetAxisRaw(std::string_view name) { return Registry().GetAxis(name); }
    static float GetAxis(std::string_view name) { return Registry().GetAxis(name); }

    static void SetButtonDown(std::string_view name) { Registry().SetButtonDown(name); }
    static void SetButtonUp(std::string_view name) { Registry().SetButtonUp(name); }
    static void SetAxis(std::string_view name, float value) { Registry().SetAxis(name, value); }

    /// Whether some touch control is live on screen, or a test says so.
    static bool HasActiveController() { return activeControls > 0 || activeOverride; }
    static void SetActiveControllerOverride(bool value) { activeOverride = value; }
    /// Controls count themselves while enabled.
    static void ControlEnabled() { ++activeControls; }
    static void ControlDisabled() {
        if (activeControls > 0) --activeControls;
    }

    /// Forgets every control and the override.
    static void Reset() {
        Registry().Clear();
        activeControls = 0;
        activeOverride = false;
    }

    static VirtualInputRegistry& Registry();

private:
    static inline int activeControls = 0;
    static inline bool activeOverride = false;
};

}  // namespace platform
