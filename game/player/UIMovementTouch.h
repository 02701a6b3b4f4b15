#pragma once
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Selectable.h"

namespace game {

/// The look pad: follows the finger that went down on it and reports how far it moved.
class UIMovementTouch : public engine::MonoBehaviour, public engine::IPointerHandler {
    VANTREL_TYPE(UIMovementTouch, engine::MonoBehaviour)

    engine::Touch touch;
    bool pointerDown = false;
    engine::Vector2 m_PreviousPosition;
    /// Movement of this frame times the frame time.
    engine::Vector2 m_DistanceMoved;
    int touchIndex = 0;

    int GetTouchIndex() const { return touchIndex; }

    void OnPointerDown(const engine::PointerEventData&) override;
    void OnPointerUp(const engine::PointerEventData&) override;

    static void Describe(engine::TypeBuilder<UIMovementTouch>&) {}

private:
    void Update() override;
};

}  // namespace game
