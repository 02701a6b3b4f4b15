#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/touch/VirtualAxis.h"
#include "platform/touch/VirtualButton.h"

namespace platform {

/// Named virtual axes and buttons. Reading a name nobody registered gives 0 / false; setting one
/// from code (tests, tools) creates it.
class VirtualInputRegistry {
public:
    /// A second axis of the same name replaces the first (logged): the control that registered
    /// last is the one on screen.
    void RegisterAxis(const std::shared_ptr<VirtualAxis>& axis);
    void RegisterButton(const std::shared_ptr<VirtualButton>& button);
    /// Removes the entry only when it is still this axis (a replaced axis leaves the newer one).
    void UnregisterAxis(const VirtualAxis& axis);
    void UnregisterButton(const VirtualButton& button);

    bool AxisExists(std::string_view name) const;
    bool ButtonExists(std::string_view name) const;
    std::shared_ptr<VirtualAxis> Axis(std::string_view name) const;
    std::shared_ptr<VirtualButton> Button(std::string_view name) const;
    /// The named button, created when missing.
    std::shared_ptr<VirtualButton> EnsureButton(std::string_view name);
    std::shared_ptr<VirtualAxis> EnsureAxis(std::string_view name);

    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    void SetAxis(std::string_view name, float value) { EnsureAxis(name)->Update(value); }
    void SetButtonDown(std::string_view name) { EnsureButton(name)->Pressed(); }
    void SetButtonUp(std::string_view name) { EnsureButton(name)->Released(); }

    void Clear();

private:
    std::map<std::string, std::shared_ptr<VirtualAxis>, std::less<>> axes;
    std::map<std::string, std::shared_ptr<VirtualButton>, std::less<>> buttons;
};

}  // namespace platform
