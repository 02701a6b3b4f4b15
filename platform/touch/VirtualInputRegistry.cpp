/*
 * Keeps axes and buttons in two maps, by name, so that on-screen controls can write them and game
 * code can read them without knowing each other. The entries are shared pointers: a control may
 * hold on to its axis while readers look it up by name on each call. Replacing or clearing an
 * entry therefore changes what readers find, not what an earlier holder still has.
 */
#include "platform/touch/VirtualInputRegistry.h"

#include "engine/core/Log.h"

namespace platform {

void VirtualInputRegistry::RegisterAxis(const std::shared_ptr<VirtualAxis>& axis) {
    if (!axis) {
        engine::Log::Error("VirtualInput: cannot register a missing axis");
        return;
    }
    auto it = axes.find(axis->name());
    // Registering the same object again is silent; only a different object under a taken name is
    // logged.
    if (it != axes.end() && it->second != axis)
        engine::Log::Warning("VirtualInput: the axis \"" + axis->name() +
                             "\" was registered again; the newer one is read");
    axes[axis->name()] = axis;
}

void VirtualInputRegistry::RegisterButton(const std::shared_ptr<VirtualButton>& button) {
    if (!button) {
        engine::Log::Error("VirtualInput: cannot register a missing button");
        return;
    }
    auto it = buttons.find(button->name());
    if (it != buttons.end() && it->second != button)
        engine::Log::Warning("VirtualInput: the button \"" + button->name() +
                             "\" was registered again; the newer one is read");
    buttons[button->name()] = button;
}

void VirtualInputRegistry::UnregisterAxis(const VirtualAxis& axis) {
    auto it = axes.find(axis.name());
    // The name alone is not enough: when A was replaced by B under one name, unregistering A must
    // leave B, so the addresses are compared.
    if (it != axes.end() && it->second.get() == &axis) axes.erase(it);
}

void VirtualInputRegistry::UnregisterButton(const VirtualButton& button) {
    auto it = buttons.find(button.name());
    if (it != buttons.end() && it->second.get() == &button) buttons.erase(it);
}

bool VirtualInputRegistry::AxisExists(std::string_view name) const { return axes.find(name) != axes.end(); }
bool VirtualInputRegistry::ButtonExists(std::string_view name) const {
    return buttons.find(name) != buttons.end();
}

std::shared_ptr<VirtualAxis> VirtualInputRegistry::Axis(std::string_view name) const {
    auto it = axes.find(name);
    return it == axes.end() ? nullptr : it->second;
}

std::shared_ptr<VirtualButton> VirtualInputRegistry::Button(std::string_view name) const {
    auto it = buttons.find(name);
    return it == buttons.end() ? nullptr : it->second;
}

std::shared_ptr<VirtualButton> VirtualInputRegistry::EnsureButton(std::string_view name) {
    auto it = buttons.find(name);
    // Callers that ensure the same name share one object, and the value they set last is the one
    // read.
    if (it != buttons.end()) return it->second;
    auto button = std::make_shared<VirtualButton>(std::string(name));
    buttons.emplace(std::string(name), button);
    return button;
}

std::shared_ptr<VirtualAxis> VirtualInputRegistry::EnsureAxis(std::string_view name) {
    auto it = axes.find(name);
    if (it != axes.end()) return it->second;
    auto axis = std::make_shared<VirtualAxis>(std::string(name));
    axes.emplace(std::string(name), axis);
    return axis;
}

float VirtualInputRegistry::GetAxis(std::string_view name) const {
    auto axis = Axis(name);
    return axis ? axis->GetValue() : 0.0f;
}

bool VirtualInputRegistry::GetButton(std::string_view name) const {
    auto button = Button(name);
    // The registry is const but the button is not: this call latches the frame's change in it.
    return button && button->GetButton();
}

bool VirtualInputRegistry::GetButtonDown(std::string_view name) const {
    auto button = Button(name);
    return button && button->GetButtonDown();
}

bool VirtualInputRegistry::GetButtonUp(std::string_view name) const {
    auto button = Button(name);
    return button && button->GetButtonUp();
}

void VirtualInputRegistry::Clear() {
    // Controls that still hold an axis can go on updating it, but reads by name give 0 until it is
    // registered or ensured again.
    axes.clear();
    buttons.clear();
}

}  // namespace platform
