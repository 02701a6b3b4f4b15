/*
 * Moves a base and a knob with the pointer and publishes the knob's offset as axis values. A press
 * puts both under the finger, a drag clamps the knob to the radius and updates the axes, and a
 * release restores the rest state saved by Start. The axes exist only after CreateVirtualAxes;
 * until then pointer events move the graphics alone. The radius is read again from the slider
 * every frame.
 */
#include "game/player/Joystick.h"

#include "engine/ui/EventSystem.h"
#include "platform/touch/CrossPlatformInput.h"

namespace game {

namespace {
engine::Vector3 At(const engine::Vector2& p, float z) { return {p.x, p.y, z}; }
}  // namespace

void Joystick::Start() {
    // Saves the rest position and scale that the release handlers restore, so it has to run before
    // the first pointer event.
    if (engine::Transform* b = bottom.Alive())
        bottomPosition = startBottomPosition = b->position();
    else
        missing.Error("Joystick: bottom is not set", this);
    UpdateRadiusFromSlider();
    if (engine::Transform* t = top.Alive())
        startTopScale = t->localScale();
    else
        missing.Error("Joystick: top is not set", this);
}

void Joystick::OnDestroy() {
    // Only the axes in use were created, so the null tests skip the others.
    if (horizontalVirtualAxis) platform::CrossPlatformInput::UnRegisterVirtualAxis(*horizontalVirtualAxis);
    if (verticalVirtualAxis) platform::CrossPlatformInput::UnRegisterVirtualAxis(*verticalVirtualAxis);
}

engine::Vector3 Joystick::BasePosition() const {
    engine::Transform* b = bottom.Alive();
    // The live transform wins; the stored position stands in when there is no base.
    return b ? b->position() : bottomPosition;
}

void Joystick::UpdateRadiusFromSlider() {
    engine::Slider* slider = sliderRadius.Alive();
    if (!slider) {
        missing.Error("Joystick: sliderRadius is not set; the radius stays " + std::to_string(radius), this);
        return;
    }
    int v = static_cast<int>(slider->value());
    // Equals (20 - v) * 10, so a higher slider value means a shorter throw: 0 gives 200, 10 gives
    // 100 and 19 gives 10. At 20 the result is 0, which the check below replaces.
    int r = ((19 - v) * 100 + 100) / 10;
    if (r <= 0) {
        // The axes divide by the radius.
        missing.Error("Joystick: the stick-size slider reads " + std::to_string(v) +
                          "; it must stay below 20, using a radius of 10",
                      this);
        r = 10;
    }
    radius = r;
}

void Joystick::CreateVirtualAxes() {
    // Fixed at this point; changing axesToUse afterwards has no effect on which axes are updated.
    use_x = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
    use_y = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
    if (use_x) {
        horizontalVirtualAxis = std::make_shared<platform::VirtualAxis>(horizontalAxisName, true);
        platform::CrossPlatformInput::RegisterVirtualAxis(horizontalVirtualAxis);
    }
    if (use_y) {
        verticalVirtualAxis = std::make_shared<platform::VirtualAxis>(verticalAxisName, true);
        platform::CrossPlatformInput::RegisterVirtualAxis(verticalVirtualAxis);
    }
}

void Joystick::SetColor(const engine::Color& color) {
    for (auto& image : graphic)
        if (engine::Image* i = image.Alive()) i->color = color;
}

void Joystick::UpdateVirtualAxes(const engine::Vector3& position) {
    engine::Vector3 base = BasePosition();
    // The radius can also be set as a described field, so a value of 0 or less is replaced before
    // dividing. With a base at x = 300 and a radius of 100, a position of 350 gives 0.5.
    float r = static_cast<float>(radius > 0 ? radius : 10);
    float dx = (position.x - base.x) / r;
    float dy = (position.y - base.y) / r;
    if (deactivate) return;
    if (use_x && horizontalVirtualAxis) horizontalVirtualAxis->Update(dx);
    if (use_y && verticalVirtualAxis) verticalVirtualAxis->Update(dy);
}

void Joystick::OnTopDown(const engine::Vector3& position) {
    newTopPosition = position;
    if (engine::Transform* t = top.Alive()) t->SetPosition({position.x, position.y, t->position().z});
}

void Joystick::OnBottomDown(const engine::Vector3& position) {
    bottomPosition = position;
    if (engine::Transform* b = bottom.Alive()) b->SetPosition({position.x, position.y, b->position().z});
}

void Joystick::OnTopDrag(const engine::Vector3& position) {
    engine::Vector3 offset = position - bottomPosition;
    // Depth is dropped so that the clamp measures distance on the screen plane only.
    offset.z = 0.0f;
    // Holds an offset from the base here, whereas OnTopDown stores a position. With a radius of
    // 100, a drag of (150, 0) becomes (100, 0) and the axis reads 1; (100, 100) becomes about
    // (70.7, 70.7), or 0.71 on both axes.
    newTopPosition = engine::Vector3::ClampMagnitude(offset, static_cast<float>(radius));
    engine::Vector3 knob = BasePosition() + newTopPosition;
    engine::Transform* t = top.Alive();
    if (t) t->SetPosition({knob.x, knob.y, t->position().z});
    // Without a knob the computed position still drives the axes.
    UpdateVirtualAxes(t ? t->position() : knob);
}

void Joystick::OnTopUp() {
    engine::Transform* t = top.Alive();
    if (!t) return;
    engine::Vector3 base = BasePosition();
    t->SetPosition({base.x, base.y, t->position().z});
    t->SetLocalScale(startTopScale);
}

void Joystick::OnBottomUp() {
    // Reset before the null test, because BasePosition falls back to this value when the base is
    // missing.
    bottomPosition = startBottomPosition;
    engine::Transform* b = bottom.Alive();
    if (!b) return;
    b->SetPosition(startBottomPosition);
    b->SetLocalScale(engine::Vector3::one());
}

void Joystick::OnPointerDown(const engine::PointerEventData& e) {
    // The depth reaches only the stored vectors; both transforms keep their own z.
    float z = top.Alive() ? top->position().z : 0.0f;
    OnTopDown(At(e.position, z));
    OnBottomDown(At(e.position, z));
}

void Joystick::OnDrag(const engine::PointerEventData& e) { OnTopDrag(At(e.position, 0.0f)); }

void Joystick::OnPointerUp(const engine::PointerEventData&) {
    // The base must return first: OnTopUp places the knob at BasePosition, and the axis update
    // measures from it. The rest position minus itself then gives 0 on both axes, unless
    // deactivate holds their values.
    OnBottomUp();
    OnTopUp();
    UpdateVirtualAxes(startBottomPosition);
}

void Joystick::Describe(engine::TypeBuilder<Joystick>& t) {
    t.Field("deactivate", &Joystick::deactivate)
        .Field("radius", &Joystick::radius)
        .Field("axesToUse", &Joystick::axesToUse)
        .Field("horizontalAxisName", &Joystick::horizontalAxisName)
        .Field("verticalAxisName", &Joystick::verticalAxisName)
        .Field("bottom", &Joystick::bottom)
        .Field("top", &Joystick::top)
        .Field("sliderRadius", &Joystick::sliderRadius)
        .Field("graphic", &Joystick::graphic)
        .Method("CreateVirtualAxes", &Joystick::CreateVirtualAxes);
}

}  // namespace game
