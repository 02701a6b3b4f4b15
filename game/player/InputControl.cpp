/*
 * Fills the inherited intents once per frame from one of two sources, chosen by the keyboard flag.
 * Start looks up the HUD root that the touch source later asks for button visibility and look
 * sensitivity. The touch path first sets the direction flags, then lets ApplyDirectionAndSticks
 * derive movement and stick values, and only then computes the look from them. Its other intents
 * come from the HUD buttons, the triggers or TouchControls, partly depending on whether the
 * gameplay buttons are shown.
 */
#include "game/player/InputControl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/player/IPlayerHud.h"
#include "game/player/UIInputManager.h"
#include "platform/touch/TouchControls.h"

namespace game {

using engine::Input;
using platform::TouchControls;

void InputControl::Start() {
    // The lookup happens only here. If the HUD root goes away later, managerUI reads as null and
    // the users below fall back.
    managerUI.Set(IPlayerHud::FromLocator());
    // The keyboard source reads keys for every job of the on-screen controls and no click on
    // them, so none is drawn for a click that would do nothing (and fire the weapon besides).
    if (IPlayerHud* hud = managerUI.get(); keyboard && hud)
        if (engine::GameObject* controls = hud->OnScreenControls()) controls->SetActive(false);
}

void InputControl::Update() {
    if (keyboard)
        ReadKeyboardSource();
    else
        ReadTouchSource();
}

// False covers three cases: no HUD root, no buttons object, or a buttons object inactive itself or
// through a parent. ReadTouchSource then turns to device input for directions, fire, zoom and use.
bool InputControl::ButtonsShown() {
    IPlayerHud* hud = managerUI.get();
    if (!hud) {
        missing.Error("InputControl: no HUD root; the on-screen buttons count as hidden", this);
        return false;
    }
    engine::GameObject* buttons = hud->GamePlayButtons();
    return buttons && buttons->activeInHierarchy();
}

void InputControl::ReadTouchSource() {
    UIInputManager* buttons = UIInputManager::instance.Alive();
    if (!buttons)
        missing.Error("InputControl: no UIInputManager; the on-screen buttons read as released", this);

    // Each read is guarded by the null test on buttons, so without a manager the flags become
    // false instead of keeping last frame's values.
    if (ButtonsShown()) {
        leftHold = buttons && buttons->getLeft;
        rightHold = buttons && buttons->getRight;
        forwardHold = buttons && buttons->getForward;
        backHold = buttons && buttons->getBack;
        useHold = buttons && buttons->GetPickUp();
    } else {
        leftHold = Input::GetButton("Left");
        rightHold = Input::GetButton("Right");
        forwardHold = Input::GetButton("Forward");
        backHold = Input::GetButton("Back");
    }
    // Must follow the direction flags, which it turns into moveX and moveY, and precede the look,
    // which needs this frame's lookInput.
    ApplyDirectionAndSticks();

    // Turning is slowed near the vertical; pitching only while the player also moves.
    float pitch = 0.0f;
    if (engine::Transform* cam = m_Camera.Alive())
        pitch = cam->localEulerAngles().x;
    else
        missing.Error("InputControl: m_Camera is not set; the look is not slowed near the vertical", this);
    // Angles wrap at 360, so a tilt of 70° the other way reads 290. The steep band (60 to 300)
    // lies inside the shallow one (30 to 330) and has to be tested first: 290 gives m_XLookSlow2,
    // 45 gives m_XLookSlow1, and 340 leaves the factor at 1.
    float slow = 1.0f;
    if (pitch > 60.0f && pitch < 300.0f)
        slow = m_XLookSlow2;
    else if (pitch > 30.0f && pitch < 330.0f)
        slow = m_XLookSlow1;
    float sensitivity = 1.0f;
    if (IPlayerHud* hud = managerUI.get()) sensitivity = hud->GetCameraSensitivity();
    // Only the direction flags count here; the analogue stick alone leaves pitching at full speed.
    bool moving = leftHold || rightHold || forwardHold || backHold;
    lookX = (TouchControls::GetAxisRaw("Mouse X") + AccelerateInput(lookInput.x)) * slow * sensitivity;
    lookY = (TouchControls::GetAxisRaw("Mouse Y") + AccelerateInput(lookInput.y)) * (moving ? slow : 1.0f) *
            sensitivity;

    if (ButtonsShown()) {
        // With the buttons shown, zoomHold is a toggle that survives between frames; in the other
        // branch it follows the trigger or button and is rewritten every frame.
        if (buttons && buttons->GetZoom()) zoomHold = !zoomHold;
        fireHold = buttons && buttons->GetFire();
    } else {
        fireHold = TriggerPulled("Xbox R Trigger") || TouchControls::GetButton("Fire");
        zoomHold = TriggerPulled("Xbox L Trigger") || TouchControls::GetButton("Zoom");
    }

    ReadDpad();

    // These three come from the HUD buttons whether or not they are shown, and read false without
    // a manager.
    reloadPress = buttons && buttons->GetReload();
    jumpPress = buttons && buttons->GetJump();
    crouchHold = buttons && buttons->GetCrouch();

    // While the buttons are shown the number keys keep their last values.
    if (ButtonsShown()) {
        useHold = buttons && buttons->GetPickUp();
    } else {
        useHold = TouchControls::GetButton("Use");
        ReadNumberKeys();
    }

    proneHold = TouchControls::GetButton("Prone");
    leanLeftHold = TouchControls::GetButton("Lean Left");
    leanRightHold = TouchControls::GetButton("Lean Right");
    holsterPress = TouchControls::GetButtonDown("Holster Weapon");
    dropPress = TouchControls::GetButtonDown("Drop Weapon");
    bulletTimePress = TouchControls::GetButtonDown("Bullet Time");
    moveHold = TouchControls::GetButton("Move Object");
    movePress = TouchControls::GetButtonDown("Move Object");
    throwHold = TouchControls::GetButton("Throw Object");
    helpPress = TouchControls::GetButtonDown("Help");
    restartHold = TouchControls::GetButton("Restart");
    sprintHold = buttons && buttons->GetRun();
    pausePress = buttons && buttons->GetPause();
    selectNextPress = buttons && buttons->GetRightSwap();
    selectPrevPress = buttons && buttons->GetleftSwap();
}

// The new state lasts only while the gameplay buttons are shown. With them hidden, or with the
// keyboard source, the next Update overwrites zoomHold from the device.
void InputControl::OnZoomButtonClick() {
    zoomHold = !zoomHold;
    engine::Log::Info(engine::Fmt::Format("zoom hold: {0}", zoomHold), this);
}

float InputControl::mouseWheel() const { return Input::GetAxis("Mouse Scroll Wheel"); }

void InputControl::Describe(engine::TypeBuilder<InputControl>& t) {
    t.Field("keyboard", &InputControl::keyboard)
        .Field("m_Camera", &InputControl::m_Camera)
        .Field("m_XLookSlow1", &InputControl::m_XLookSlow1)
        .Field("m_XLookSlow2", &InputControl::m_XLookSlow2)
        .Field("deadzone", &InputControl::deadzone)
        .Method("OnZoomButtonClick", &InputControl::OnZoomButtonClick)
        .ExecutionOrder(-100);
}

}  // namespace game
