/*
 * Compares the press and release positions of a pointer and raises the left or right swipe event
 * on release.
 */
#include "game/player/UISwipe.h"

#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"

namespace game {

void UISwipe::OnPointerDown(const engine::PointerEventData& e) { startPosition = e.position; }

void UISwipe::OnPointerUp(const engine::PointerEventData& e) {
    // Positive means leftward: pressed at 300 and released at 200 gives 100, a left swipe at the
    // default resistance of 50.
    float dx = startPosition.x - e.position.x;
    if (engine::Mathf::Abs(dx) > swipeResistanceX)
        Direction = Direction | (dx >= 0.0f ? SwipeDirection::Left : SwipeDirection::Right);
    HorizontalAction();
}

void UISwipe::HorizontalAction() {
    if (Direction == SwipeDirection::Left) {
        if (!onSwipeLeft.Empty()) onSwipeLeft.Invoke();
    } else if (Direction == SwipeDirection::Right) {
        if (!onSwipeRight.Empty()) onSwipeRight.Invoke();
    }
    Direction = SwipeDirection::None;
}

}  // namespace game
