#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Selectable.h"

namespace game {

/// An on-screen gameplay button whose held state the input mapping reads.
class UIButton : public engine::MonoBehaviour, public engine::IPointerHandler {
    VANTREL_TYPE(UIButton, engine::MonoBehaviour)

    /// Set on pointer down; cleared on pointer exit and on pointer up.
    bool m_Status = false;

    void OnPointerDown(const engine::PointerEventData&) override { m_Status = true; }
    void OnPointerUp(const engine::PointerEventData&) override {
        if (m_Status) m_Status = false;
    }
    void OnPointerExit(const engine::PointerEventData&) override { m_Status = false; }

    static void Describe(engine::TypeBuilder<UIButton>&) {}
};

}  // namespace game
