#pragma once
#include <memory>
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Selectable.h"
#include "platform/touch/VirtualButton.h"

namespace platform {

/// An on-screen button of the touch-controls package: held while a finger is down on its widget.
class TouchButton : public engine::MonoBehaviour, public engine::IPointerHandler {
    VANTREL_TYPE(TouchButton, engine::MonoBehaviour)

    /// Name the game reads it by ("Fire", "Prone", ...).
    std::string buttonName = "Fire";

    void OnPointerDown(const engine::PointerEventData&) override;
    void OnPointerUp(const engine::PointerEventData&) override;

    static void Describe(engine::TypeBuilder<TouchButton>& t) {
        t.Field("buttonName", &TouchButton::buttonName);
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<VirtualButton> button;
    bool down = false;
};

}  // namespace platform
