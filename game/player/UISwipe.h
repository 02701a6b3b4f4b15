#pragma once
#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Selectable.h"
#include "game/player/SwipeDirection.h"

namespace game {

/// Horizontal swipe detector of a widget (the weapon carousel listens while it is shown).
class UISwipe : public engine::MonoBehaviour, public engine::IPointerHandler {
    VANTREL_TYPE(UISwipe, engine::MonoBehaviour)

    using OnSwipeLeft = engine::Delegate<>;
    using OnSwipeRight = engine::Delegate<>;

    SwipeDirection Direction = SwipeDirection::None;
    engine::Vector2 startPosition;
    /// Pixels a finger must travel sideways (strictly more) to count.
    float swipeResistanceX = 50.0f;
    OnSwipeLeft onSwipeLeft;
    OnSwipeRight onSwipeRight;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    /// Raises the event of the detected direction and clears it.
    void HorizontalAction();
    /// Every bit of `direction` is set in Direction.
    bool IsSwiping(SwipeDirection direction) const { return (Direction & direction) == direction; }

    static void Describe(engine::TypeBuilder<UISwipe>& t) {
        t.Field("swipeResistanceX", &UISwipe::swipeResistanceX);
    }

private:
    void Start() override { Direction = SwipeDirection::None; }
};

}  // namespace game
