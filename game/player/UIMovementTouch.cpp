/*
 * Tracks one touch from press to release and turns its change in position into m_DistanceMoved as
 * frames pass.
 */
#include "game/player/UIMovementTouch.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace game {

void UIMovementTouch::OnPointerDown(const engine::PointerEventData&) {
    pointerDown = true;
    // With a second finger on the screen the look finger is the later one.
    touchIndex = engine::Input::touchCount() >= 2 ? 1 : 0;
    // A press that comes without touches still sets pointerDown; the stored position stays as it
    // was.
    if (engine::Input::touchCount() == 0) return;
    touch = engine::Input::GetTouch(touchIndex);
    m_PreviousPosition = touch.position;
}

void UIMovementTouch::OnPointerUp(const engine::PointerEventData&) {
    pointerDown = false;
    // Without this the last movement would still be read after the finger lifts.
    m_DistanceMoved = engine::Vector2::zero();
}

void UIMovementTouch::Update() {
    if (!pointerDown || engine::Input::touchCount() == 0) return;
    if (touchIndex >= engine::Input::touchCount()) return;
    touch = engine::Input::GetTouch(touchIndex);
    engine::Vector2 position = touch.position;
    if (position.x == m_PreviousPosition.x && position.y == m_PreviousPosition.y) {
        m_DistanceMoved = engine::Vector2::zero();
    } else {
        // A move of 10 pixels in a 0.02 s frame gives 0.2.
        m_DistanceMoved =
            engine::Vector2(position.x - m_PreviousPosition.x, position.y - m_PreviousPosition.y) *
            engine::Time::deltaTime();
    }
    m_PreviousPosition = position;
}

}  // namespace game
