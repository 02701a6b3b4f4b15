#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/EventList.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct PointerEventData;

/// Pointer callbacks a UI component can take (the event system finds them on the hit object).
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

/// A widget that can be interactable or not.
class Selectable : public MonoBehaviour, public IPointerHandler {
    VANTREL_TYPE(Selectable, MonoBehaviour)

    bool interactable = true;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    bool IsPressed() const { return pressed; }

    static void Describe(TypeBuilder<Selectable>& t);

    void OnPointerDown(const PointerEventData&) override { pressed = IsInteractable(); }
    void OnPointerUp(const PointerEventData&) override { pressed = false; }
    void OnPointerExit(const PointerEventData&) override { pressed = false; }

private:
    bool pressed = false;
};

class Button : public Selectable {
    VANTREL_TYPE(Button, Selectable)

    EventList onClick;
    /// What a click does: the bound calls, then the listeners (nothing when not interactable).
    void Press();
    void OnPointerClick(const PointerEventData&) override { Press(); }

    static void Describe(TypeBuilder<Button>& t);
};

class ToggleGroup;

class Toggle : public Selectable {
    VANTREL_TYPE(Toggle, Selectable)

    EventList1<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return on; }
    /// Fires onValueChanged when the value changes. In an enabled group, turning on turns the
    /// group's others off first; turning the group's last one off is refused unless the group
    /// allows it.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void OnPointerClick(const PointerEventData&) override {
        if (IsInteractable()) SetIsOn(!on);
    }

    ToggleGroup* group() const { return toggleGroup.Alive(); }
    /// Leaves the old group and joins the new one (none: no group).
    void SetGroup(ToggleGroup* group);

    static void Describe(TypeBuilder<Toggle>& t);

private:
    void Set(bool value, bool notify);
    void OnEnable() override;
    void OnDisable() override;
    bool on = true;
    Ref<ToggleGroup> toggleGroup;
};

class Slider : public Selectable {
    VANTREL_TYPE(Slider, Selectable)

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    EventList1<float> onValueChanged;

    float value() const { return current; }
    /// Clamped to the range (and rounded with whole numbers); fires onValueChanged on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

    static void Describe(TypeBuilder<Slider>& t);

private:
    float Clean(float v) const;
    void SetFromScreen(const PointerEventData& e);
    float current = 0.0f;
};

class InputField : public Selectable {
    VANTREL_TYPE(InputField, Selectable)

    /// 0: no limit.
    int characterLimit = 0;
    Ref<Text> textComponent;
    EventList1<std::string> onValueChanged;
    EventList1<std::string> onEndEdit;

    const std::string& text() const { return value; }
    /// Cut to the character limit (in characters, not bytes).
    void SetText(const std::string& t);
    /// Typed input from the keyboard layer: appends and fires onValueChanged.
    void Type(const std::string& typed);
    /// Ends editing: fires onEndEdit with the text.
    void EndEdit();
    bool isFocused() const { return focused; }
    void ActivateInputField() { focused = true; }
    void DeactivateInputField() { focused = false; }
    void OnPointerClick(const PointerEventData&) override {
        if (IsInteractable()) focused = true;
    }

    static void Describe(TypeBuilder<InputField>& t);

private:
    std::string Limit(const std::string& t) const;
    std::string value;
    bool focused = false;
};

}  // namespace engine
