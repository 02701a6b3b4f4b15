#pragma once
#include <memory>
#include <string_view>

#include "platform/touch/VirtualInputRegistry.h"

namespace platform {

/// The cross-platform input layer: one registry of named virtual axes and buttons that on-screen
/// controls (the movement stick) feed and the game reads by name.
class CrossPlatformInput {
public:
    static void RegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis) {
        Registry().RegisterAxis(axis);
    }
    static void UnRegisterVirtualAxis(const VirtualAxis& axis) { Registry().UnregisterAxis(axis); }
    static void RegisterVirtualButton(const std::shared_ptr<VirtualButton>& b) {
        Registry().RegisterButton(b);
    }
    static void UnRegisterVirtualButton(const VirtualButton& b) { Registry().UnregisterButton(b); }

    static bool AxisExists(std::string_view name) { return Registry().AxisExists(name); }
    static bool ButtonExists(std::string_view name) { return Registry().ButtonExists(name); }
    static std::shared_ptr<VirtualAxis> VirtualAxisReference(std::string_view name) {
        return Registry().Axis(name);
    }

    /// 0 for a name no control registered.
    static float GetAxis(std::string_view name) { return Registry().GetAxis(name); }
    static float GetAxisRaw(std::string_view name) { return Registry().GetAxis(name); }
    static bool GetButton(std::string_view name) { return Registry().GetButton(name); }
    static bool GetButtonDown(std::string_view name) { return Registry().GetButtonDown(name); }
    static bool GetButtonUp(std::string_view name) { return Registry().GetButtonUp(name); }

    static void SetAxis(std::string_view name, float value) { Registry().SetAxis(name, value); }
    static void SetButtonDown(std::string_view name) { Registry().SetButtonDown(name); }
    static void SetButtonUp(std::string_view name) { Registry().SetButtonUp(name); }

    /// Forgets every axis and button (between tests and runs).
    static void Reset() { Registry().Clear(); }

    static VirtualInputRegistry& Registry();
};

}  // namespace platform
