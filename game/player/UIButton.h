#pragma once
#include "engine/core/Delegate.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Selectable.h"

namespace game {

/// An on-screen press-and-release button: the input mapping reads its held state, screens hang
/// handlers on its press, release and exit. A release fires only when the press started on it.
class UIButton : public engine::MonoBehaviour, public engine::IPointerHandler {
    VANTREL_TYPE(UIButton, engine::MonoBehaviour)

    /// Set on pointer down; cleared on pointer exit and on pointer up.
    bool m_Status = false;
    engine::Delegate<> down;
    engine::Delegate<> up;
    engine::Delegate<> exit;

    void OnPointerDown(const engine::PointerEventData&) override {
        m_Status = true;
        down.Invoke();
    }
    void OnPointerUp(const engine::PointerEventData&) override {
        if (!m_Status) return;
        up.Invoke();
        m_Status = false;
    }
    void OnPointerExit(const engine::PointerEventData&) override {
        m_Status = false;
        exit.Invoke();
    }

    static void Describe(engine::TypeBuilder<UIButton>&) {}
};

}  // namespace game
