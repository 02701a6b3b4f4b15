#pragma once
#include "engine/core/Delegate.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/EventList.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Selectable.h"

namespace game {

/// A press-and-release button: the HUD's held buttons read `m_Status`; popups bind handlers. An
/// up fires only when the press started on the button and the pointer has not left it since.
class UIButton : public engine::MonoBehaviour, public engine::IPointerHandler {
    VANTREL_TYPE(UIButton, engine::MonoBehaviour)

    /// Set on pointer down; cleared on pointer exit and on pointer up.
    bool m_Status = false;
    engine::EventList onDown;
    engine::EventList onUp;
    /// Combined handlers; callers add and remove them directly.
    engine::Delegate<> exit, down, up;

    int AddOnDown(std::function<void()> action, const void* owner = nullptr) { return onDown.AddListener(std::move(action), owner); }
    void RemoveOnDown(int id) { onDown.RemoveListener(id); }
    void ClearOnDown() { onDown.RemoveAllListeners(); }
    int AddOnUp(std::function<void()> action, const void* owner = nullptr) { return onUp.AddListener(std::move(action), owner); }
    void RemoveOnUp(int id) { onUp.RemoveListener(id); }
    void ClearOnUp() { onUp.RemoveAllListeners(); }

    void OnPointerDown(const engine::PointerEventData&) override {
        m_Status = true;
        down.Invoke();
        onDown.Invoke();
    }
    void OnPointerUp(const engine::PointerEventData&) override {
        if (!m_Status) return;
        up.Invoke();
        onUp.Invoke();
        m_Status = false;
    }
    void OnPointerExit(const engine::PointerEventData&) override {
        m_Status = false;
        exit.Invoke();
    }

    static void Describe(engine::TypeBuilder<UIButton>& t) {
        t.Field("onDown", &UIButton::onDown).Field("onUp", &UIButton::onUp);
    }
};

}  // namespace game
