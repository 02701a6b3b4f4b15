/*
 * Holds the behaviour of the UI widgets: graphics, buttons, toggles and their groups, sliders and
 * input fields. The value widgets follow one pattern: a new value is first corrected (by the group
 * rule, the range or the character limit), then stored, and the change event is raised only if the
 * stored value differs. Toggle and ToggleGroup call each other, so the order in which a toggle
 * sets its own state and informs the group matters. The Describe methods bind the stored members
 * themselves, not the setters that apply these corrections.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

// Headless there is nothing to animate: a cross-fade lands on its target at once.
void Graphic::CrossFadeAlpha(float alpha, float, bool) { color.a = alpha; }
// Without useAlpha the current alpha survives, and only red, green and blue are taken from the
// target.
void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
    float a = color.a;
    color = target;
    if (!useAlpha) color.a = a;
}

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

void Image::SetFillAmount(float value) { fillAmount = Mathf::Clamp01(value); }

void Image::Describe(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect);
}

void RawImage::Describe(TypeBuilder<RawImage>&) {}

void Text::Describe(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("font", &Text::font)
        .Field("alignment", &Text::alignment)
        .Field("supportRichText", &Text::supportRichText);
}

void Outline::Describe(TypeBuilder<Outline>& t) {
    t.Field("effectColor", &Outline::effectColor)
        .Field("effectDistance", &Outline::effectDistance)
        .Field("useGraphicAlpha", &Outline::useGraphicAlpha);
}

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& t) {
    t.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable).Field("targetGraphic", &Selectable::targetGraphic);
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::Describe(TypeBuilder<Button>& t) { t.Field("onClick", &Button::onClick).Method("Press", &Button::Press); }

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

// Stores the value, lets the group overrule it, then updates the graphic and raises the event. The
// group has a say only while both it and this toggle are active and enabled.
void Toggle::Set(bool value, bool notify) {
    bool before = on;
    on = value;
    ToggleGroup* g = group();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The toggle has already stored its new value, so AnyTogglesOn does not count it when it
        // is being switched off. If it was the last one on and allowSwitchOff is false, it goes
        // back on.
        if (on || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            // Has to precede NotifyToggleOn: the others are switched off through this same method,
            // and each would turn itself back on if it found no toggle on in the group.
            on = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    if (Object::IsAlive(graphic.get())) graphic->SetEnabled(on);
    // Compares with the state on entry, so a switch-off that the group refused raises no event.
    if (notify && on != before) onValueChanged.Invoke(on);
}

// Leaves the old group before the pointer changes, since group() is what finds it. An inactive
// toggle joins the new group's list only in OnEnable. One that is on when it joins switches the
// other members off.
void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group(); old && old != newGroup) old->UnregisterToggle(this);
    toggleGroup = newGroup;
    if (newGroup && IsActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        if (on) newGroup->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group()) g->RegisterToggle(this);
}

// Only the group's list entry goes; toggleGroup is kept, so OnEnable can register the toggle
// again.
void Toggle::OnDisable() {
    if (ToggleGroup* g = group()) g->UnregisterToggle(this);
}

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Field("isOn", &Toggle::on)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::toggleGroup)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // SetGroup and OnEnable can both register the same toggle, so a second entry is refused.
    for (auto& t : toggles)
        if (t.get() == toggle) return;
    toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out references that have become null.
    std::erase_if(toggles, [&](const Ref<Toggle>& t) { return !t.get() || t.get() == toggle; });
}

// Returns a separate list, so callers do not iterate over toggles itself while event handlers run
// that may register or unregister members.
std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles)
        if (Toggle* live = t.Alive()) out.push_back(live);
    return out;
}

// The given toggle must already be on. Otherwise, with allowSwitchOff false, the last of the
// others to be switched off would turn itself back on.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* t : Live()) {
        if (t == toggle) continue;
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Live())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Live())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = allowSwitchOff;
    // Lifted for the duration of the loop, because Toggle::Set would otherwise refuse to switch
    // off the last toggle; the previous setting is put back afterwards.
    allowSwitchOff = true;
    for (Toggle* t : Live()) {
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allow;
}

// Brings the group back to a permitted state. With none on, the earliest registered toggle is
// switched on unless allowSwitchOff is set; with several on, the earliest of them stays and the
// rest go off.
void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> all = Live();
    if (all.empty()) return;
    std::vector<Toggle*> onNow = ActiveToggles();
    if (onNow.empty()) {
        if (!allowSwitchOff) all.front()->SetIsOn(true);
        return;
    }
    if (onNow.size() > 1) NotifyToggleOn(onNow.front());
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

float Slider::Clean(float v) const {
    // Accepts minValue and maxValue in either order. NaN and both infinities become the lower
    // bound.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) {
    float c = Clean(v);
    // Compared after cleaning, so dragging within one whole-number step raises no further events.
    if (c == current) return;
    current = c;
    onValueChanged.Invoke(current);
}

void Slider::SetValueWithoutNotify(float v) { current = Clean(v); }

float Slider::normalizedValue() const {
    // Equal bounds leave no range to divide by, so the position is reported as 0.
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, current);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

void Slider::SetFromScreen(const PointerEventData& e) {
    if (!IsInteractable()) return;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->ScreenRect();
    if (r.width <= 0) return;
    // With the rectangle starting at x = 100, 200 wide, and a range of 0 to 10, a pointer at 150
    // gives 0.25 and so 2.5, or 3 with wholeNumbers.
    SetNormalizedValue((e.position.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromScreen(e);
}
void Slider::OnDrag(const PointerEventData& e) { SetFromScreen(e); }

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::current)
        .Field("onValueChanged", &Slider::onValueChanged);
}

namespace {
// Length in code points; bytes that are not valid UTF-8 count one each.
size_t CutAtCharacters(const std::string& s, size_t limit) {
    // Returns the byte offset at which the first limit characters end, for use with substr. For
    // "é" followed by "a" and a limit of 1 it is 2, so the two-byte character is not split.
    size_t i = 0, chars = 0;
    while (i < s.size() && chars < limit) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of a UTF-8 lead byte give the sequence length: 110 means two bytes, 1110
        // three, 11110 four. Anything else counts as one, so the loop always moves forward.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // A sequence cut short at the end of the string must not push the offset past it.
        i = std::min(s.size(), i + len);
        ++chars;
    }
    return i;
}
}  // namespace

std::string InputField::Limit(const std::string& t) const {
    // Zero or a negative limit means no limit.
    if (characterLimit <= 0) return t;
    return t.substr(0, CutAtCharacters(t, static_cast<size_t>(characterLimit)));
}

void InputField::SetText(const std::string& t) {
    std::string limited = Limit(t);
    // Compared after limiting: with a limit of 3, typing "d" after "abc" gives "abc" again and
    // raises no event.
    if (limited == value) return;
    value = limited;
    if (Object::IsAlive(textComponent.get())) textComponent->text = value;
    onValueChanged.Invoke(value);
}

void InputField::Type(const std::string& typed) {
    if (!IsInteractable()) return;
    SetText(value + typed);
}

// Raises onEndEdit whether or not the text changed; focused is already false when the handlers
// run.
void InputField::EndEdit() {
    focused = false;
    onEndEdit.Invoke(value);
}

void InputField::Describe(TypeBuilder<InputField>& t) {
    t.Field("text", &InputField::value)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
}

}  // namespace engine
