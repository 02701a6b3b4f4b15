#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/player/LogOnce.h"
#include "platform/touch/VirtualAxis.h"

namespace game {

/// The on-screen floating movement stick: it jumps under the finger, and the knob's offset from
/// the base, over the radius, is the value of two virtual axes of the cross-platform input layer.
class Joystick : public engine::MonoBehaviour, public engine::IPointerHandler {
    VANTREL_TYPE(Joystick, engine::MonoBehaviour)

    enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

    /// The axes keep their values while set.
    bool deactivate = false;
    engine::Vector3 newTopPosition;
    engine::Vector3 bottomPosition;
    engine::Vector3 startBottomPosition;
    engine::Vector3 startTopScale;
    bool use_x = false;
    bool use_y = false;
    std::shared_ptr<platform::VirtualAxis> horizontalVirtualAxis;
    std::shared_ptr<platform::VirtualAxis> verticalVirtualAxis;
    /// Pixels from the base at which an axis reads 1.
    int radius = 100;
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    engine::Ref<engine::Transform> bottom;
    engine::Ref<engine::Transform> top;
    /// The stick-size slider of the settings screen (values 0 to 19).
    engine::Ref<engine::Slider> sliderRadius;
    std::vector<engine::Ref<engine::Image>> graphic;

    const std::shared_ptr<platform::VirtualAxis>& hVirtualAxis() const { return horizontalVirtualAxis; }
    const std::shared_ptr<platform::VirtualAxis>& vVirtualAxis() const { return verticalVirtualAxis; }

    /// Creates and registers the axes in use (once, by the HUD root when it wakes).
    void CreateVirtualAxes();
    void SetColor(const engine::Color& color);
    void UpdateRadiusFromSlider();
    void UpdateVirtualAxes(const engine::Vector3& position);
    void OnTopDown(const engine::Vector3& position);
    void OnTopDrag(const engine::Vector3& position);
    void OnTopUp();
    void OnBottomDown(const engine::Vector3& position);
    void OnBottomUp();

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

    static void Describe(engine::TypeBuilder<Joystick>& t);

private:
    void Start() override;
    void Update() override { UpdateRadiusFromSlider(); }
    void OnDestroy() override;
    engine::Vector3 BasePosition() const;

    LogOnce missing;
};

}  // namespace game

VANTREL_ENUM_NAMES(game::Joystick::AxisOption, {0, "Both"}, {1, "OnlyHorizontal"}, {2, "OnlyVertical"})
