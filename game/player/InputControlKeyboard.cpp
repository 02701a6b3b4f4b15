/*
 * Runs the shared keyboard source, then stores the wheel axis beside it.
 */
#include "game/player/InputControlKeyboard.h"

#include "engine/input/Input.h"

namespace game {

void InputControlKeyboard::Update() {
    ReadKeyboardSource();
    mouseWheel = engine::Input::GetAxis("Mouse Scroll Wheel");
}

}  // namespace game
