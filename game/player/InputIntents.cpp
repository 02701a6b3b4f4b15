/*
 * Turns raw axes and named buttons into the intent fields, in steps that both input sources
 * combine. The direction flags must be set before ApplyDirectionAndSticks, and the look is
 * computed after it because it uses the filtered lookInput. Most fields are overwritten on every
 * read, but the d-pad latches carry over from one frame to the next to detect new pushes.
 */
#include "game/player/InputIntents.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace game {

using engine::Input;

float InputIntents::AccelerateInput(float x) {
    // The factors 0.25 and 4 cancel out, and Abs keeps the sign. At a smoothed frame time of 1/60
    // s, 0.5 gives 0.25 and -0.5 gives -0.25; at 1/30 s the step doubles to cover the longer
    // frame.
    return x * 0.25f * (engine::Mathf::Abs(x) * 4.0f) * engine::Time::smoothDeltaTime() * 60.0f;
}

engine::Vector2 InputIntents::DeadZone(engine::Vector2 stick) const {
    float length = engine::Mathf::Sqrt(stick.x * stick.x + stick.y * stick.y);
    // The second test matters when deadzone is 0: a centred stick would otherwise divide by its
    // zero length below.
    if (length < deadzone || length <= 0.0f) return engine::Vector2::zero();
    // With a dead zone of 0.25, a stick at (0.625, 0) gives 0.375 / 0.75 = 0.5 and so returns
    // (0.5, 0). Starting from 0 at the edge avoids a jump. The deadzone must stay below 1, or the
    // divisor is no longer positive.
    float scaled = (length - deadzone) / (1.0f - deadzone);
    return stick * (scaled / length);
}

bool InputIntents::TriggerPulled(const char* axis) { return Input::GetAxisRaw(axis) > 0.1f; }

void InputIntents::ApplyDirectionAndSticks() {
    // Opposite directions held together cancel to 0.
    moveXButton = leftHold && !rightHold ? -1.0f : (rightHold && !leftHold ? 1.0f : 0.0f);
    moveYButton = forwardHold && !backHold ? 1.0f : (backHold && !forwardHold ? -1.0f : 0.0f);
    moveInput = DeadZone({Input::GetAxisRaw("Joystick Move X"), Input::GetAxisRaw("Joystick Move Y")});
    lookInput = DeadZone({Input::GetAxisRaw("Joystick Look X"), Input::GetAxisRaw("Joystick Look Y")});
    // The sum is not clamped: right held with the stick at 0.5 gives 1.5.
    moveX = moveXButton + moveInput.x;
    moveY = moveYButton + moveInput.y;
}

namespace {
// One axis of the d-pad: held flags follow the sign, a press comes once per push.
void DpadAxis(float value, bool& negHold, bool& posHold, bool& negPress, bool& posPress, bool& negLatch,
              bool& posLatch) {
    // The readings 0, 1, 1, 0, 1 give posPress false, true, false, false, true. Clearing the
    // opposite latch lets a direct flip from one side to the other count as a new push.
    if (value > 0.0f) {
        posHold = true;
        negHold = false;
        negLatch = false;
        negPress = false;
        // Read before the latch is set on the next line; in the reverse order no press would ever
        // be reported.
        posPress = !posLatch;
        posLatch = true;
    } else if (value < 0.0f) {
        negHold = true;
        posHold = false;
        posLatch = false;
        posPress = false;
        negPress = !negLatch;
        negLatch = true;
    } else {
        negHold = posHold = negPress = posPress = negLatch = posLatch = false;
    }
}
}  // namespace

void InputIntents::ReadDpad() {
    // Negative X is left and negative Y is down. Call this once per frame: a second call with the
    // axis still pushed finds the latch set and clears the press.
    DpadAxis(Input::GetAxisRaw("Xbox Dpad X"), xboxDpadLeftHold, xboxDpadRightHold, xboxDpadLeftPress,
             xboxDpadRightPress, xbdpLstate, xbdpRstate);
    DpadAxis(Input::GetAxisRaw("Xbox Dpad Y"), xboxDpadDownHold, xboxDpadUpHold, xboxDpadDownPress,
             xboxDpadUpPress, xbdpDstate, xbdpUstate);
}

void InputIntents::ReadNumberKeys() {
    selectWeap1Press = Input::GetButtonDown("Select Weapon 1");
    selectWeap2Press = Input::GetButtonDown("Select Weapon 2");
    selectWeap3Press = Input::GetButtonDown("Select Weapon 3");
    selectWeap4Press = Input::GetButtonDown("Select Weapon 4");
    selectWeap5Press = Input::GetButtonDown("Select Weapon 5");
    selectWeap6Press = Input::GetButtonDown("Select Weapon 6");
    selectWeap7Press = Input::GetButtonDown("Select Weapon 7");
    selectWeap8Press = Input::GetButtonDown("Select Weapon 8");
    selectWeap9Press = Input::GetButtonDown("Select Weapon 9");
    selectWeap0Press = Input::GetButtonDown("Select Weapon 0");
}

void InputIntents::ReadKeyboardSource() {
    leftHold = Input::GetButton("Left");
    rightHold = Input::GetButton("Right");
    forwardHold = Input::GetButton("Forward");
    backHold = Input::GetButton("Back");
    ApplyDirectionAndSticks();

    // The mouse value is added as it is, while the stick part carries the frame time through
    // AccelerateInput.
    lookX = Input::GetAxisRaw("Mouse X") + AccelerateInput(lookInput.x);
    lookY = Input::GetAxisRaw("Mouse Y") + AccelerateInput(lookInput.y);

    // Trigger and button are alternatives; releasing one does not end the intent while the other
    // is held.
    fireHold = TriggerPulled("Xbox R Trigger") || Input::GetButton("Fire");
    zoomHold = TriggerPulled("Xbox L Trigger") || Input::GetButton("Zoom");

    ReadDpad();

    reloadPress = Input::GetButtonDown("Reload");
    fireModePress = Input::GetButtonDown("Fire Mode");
    jumpHold = Input::GetButton("Jump");
    jumpPress = Input::GetButtonDown("Jump");
    crouchHold = Input::GetButton("Crouch");
    proneHold = Input::GetButton("Prone");
    sprintHold = Input::GetButton("Sprint");
    leanLeftHold = Input::GetButton("Lean Left");
    leanRightHold = Input::GetButton("Lean Right");
    useHold = Input::GetButton("Use");
    holsterPress = Input::GetButtonDown("Holster Weapon");
    dropPress = Input::GetButtonDown("Drop Weapon");
    bulletTimePress = Input::GetButtonDown("Bullet Time");
    moveHold = Input::GetButton("Move Object");
    movePress = Input::GetButtonDown("Move Object");
    throwHold = Input::GetButton("Throw Object");
    helpPress = Input::GetButtonDown("Help");
    pausePress = Input::GetButtonDown("Pause");
    restartHold = Input::GetButton("Restart");
    selectNextPress = Input::GetButtonDown("Select Next Weapon");
    selectPrevPress = Input::GetButtonDown("Select Previous Weapon");
    ReadNumberKeys();
}

}  // namespace game
