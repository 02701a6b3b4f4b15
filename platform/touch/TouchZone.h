#pragma once
#include <memory>
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Selectable.h"
#include "platform/touch/VirtualAxis.h"

namespace platform {

/// A touch area of the touch-controls package: dragging a finger over it gives this frame's
/// movement on two named axes (the look pad's "Mouse X" and "Mouse Y"); 0 in frames without
/// movement.
class TouchZone : public engine::MonoBehaviour, public engine::IPointerHandler {
    VANTREL_TYPE(TouchZone, engine::MonoBehaviour)

    std::string horizontalAxisName = "Mouse X";
    std::string verticalAxisName = "Mouse Y";
    /// Axis units per pixel of finger movement.
    float sensitivity = 0.1f;

    void OnPointerDown(const engine::PointerEventData&) override {}
    void OnDrag(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData&) override;

    static void Describe(engine::TypeBuilder<TouchZone>& t) {
        t.Field("horizontalAxisName", &TouchZone::horizontalAxisName)
            .Field("verticalAxisName", &TouchZone::verticalAxisName)
            .Field("sensitivity", &TouchZone::sensitivity);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    std::shared_ptr<VirtualAxis> horizontal;
    std::shared_ptr<VirtualAxis> vertical;
    float frameX = 0.0f;
    float frameY = 0.0f;
};

}  // namespace platform
