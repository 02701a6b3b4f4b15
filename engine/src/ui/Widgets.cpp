#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

// Headless there is nothing to animate: a cross-fade lands on its target at once.
void Graphic::CrossFadeAlpha(float alpha, float, bool) { color.a = alpha; }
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

void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable).Field("targetGraphic", &Selectable::targetGraphic);
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::Describe(TypeBuilder<Button>& t) { t.Field("onClick", &Button::onClick).Method("Press", &Button::Press); }

void Toggle::SetIsOn(bool value) {
    if (on == value) return;
    on = value;
    if (Object::IsAlive(graphic.get())) graphic->SetEnabled(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    if (Object::IsAlive(graphic.get())) graphic->SetEnabled(on);
}

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Field("isOn", &Toggle::on).Field("graphic", &Toggle::graphic).Field("onValueChanged", &Toggle::onValueChanged);
}

float Slider::Clean(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) {
    float c = Clean(v);
    if (c == current) return;
    current = c;
    onValueChanged.Invoke(current);
}

void Slider::SetValueWithoutNotify(float v) { current = Clean(v); }

float Slider::normalizedValue() const {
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
    size_t i = 0, chars = 0;
    while (i < s.size() && chars < limit) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        i = std::min(s.size(), i + len);
        ++chars;
    }
    return i;
}
}  // namespace

std::string InputField::Limit(const std::string& t) const {
    if (characterLimit <= 0) return t;
    return t.substr(0, CutAtCharacters(t, static_cast<size_t>(characterLimit)));
}

void InputField::SetText(const std::string& t) {
    std::string limited = Limit(t);
    if (limited == value) return;
    value = limited;
    if (Object::IsAlive(textComponent.get())) textComponent->text = value;
    onValueChanged.Invoke(value);
}

void InputField::Type(const std::string& typed) {
    if (!IsInteractable()) return;
    SetText(value + typed);
}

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
