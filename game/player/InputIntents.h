#pragma once
#include "engine/math/Vector2.h"

namespace game {

/// The flat set of player intents that the input components publish every frame, with the steps
/// both sources share. Readers never look at the device themselves.
struct InputIntents {
    /// Radial dead zone of the analogue sticks.
    float deadzone = 0.25f;

    bool fireHold = false, zoomHold = false, jumpHold = false, crouchHold = false, proneHold = false;
    bool sprintHold = false, leanLeftHold = false, leanRightHold = false, useHold = false, moveHold = false;
    bool throwHold = false, restartHold = false;

    bool reloadPress = false, fireModePress = false, jumpPress = false, holsterPress = false,
         dropPress = false;
    bool bulletTimePress = false, movePress = false, helpPress = false, pausePress = false;
    bool selectNextPress = false, selectPrevPress = false;
    bool selectWeap1Press = false, selectWeap2Press = false, selectWeap3Press = false,
         selectWeap4Press = false;
    bool selectWeap5Press = false, selectWeap6Press = false, selectWeap7Press = false,
         selectWeap8Press = false;
    bool selectWeap9Press = false, selectWeap0Press = false;

    bool leftHold = false, rightHold = false, forwardHold = false, backHold = false;
    /// −1, 0 or +1 from the direction flags.
    float moveXButton = 0.0f, moveYButton = 0.0f;
    /// Left and right stick after the dead zone.
    engine::Vector2 moveInput, lookInput;
    /// Direction flags plus the left stick, up to ±2.
    float moveX = 0.0f, moveY = 0.0f;
    float lookX = 0.0f, lookY = 0.0f;

    bool xboxDpadLeftHold = false, xboxDpadRightHold = false, xboxDpadUpHold = false,
         xboxDpadDownHold = false;
    bool xboxDpadLeftPress = false, xboxDpadRightPress = false, xboxDpadUpPress = false,
         xboxDpadDownPress = false;
    bool xbdpLstate = false, xbdpRstate = false, xbdpUstate = false, xbdpDstate = false;

    /// x × |x| × smoothed frame time × 60: a quadratic stick response that ignores the frame rate.
    static float AccelerateInput(float x);
    /// Shorter than the dead zone: zero; otherwise same direction, length rescaled to start at 0.
    engine::Vector2 DeadZone(engine::Vector2 stick) const;

    /// Direction buttons, sticks and the movement intent (shared steps 1 to 3).
    void ApplyDirectionAndSticks();
    /// Press edges of the d-pad axes.
    void ReadDpad();
    /// The number-key weapon selections ("Select Weapon 1" ... "Select Weapon 0", this frame).
    void ReadNumberKeys();
    /// The whole keyboard and gamepad source.
    void ReadKeyboardSource();
    /// Triggers count when strictly above 0.1.
    static bool TriggerPulled(const char* axis);
};

}  // namespace game
