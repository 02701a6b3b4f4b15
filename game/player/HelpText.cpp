/*
 * Runs the help line from the first hint to the list of controls. Update watches the walker's
 * movement and the help key; either the hint fades out or an early press cuts it short, and both
 * ways lead to the one-time switch to the list. From then on the key only toggles shown.
 */
#include "game/player/HelpText.h"

#include <cmath>

#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/player/CameraKick.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"

namespace game {

const char* const HelpText::kControls =
    "Mouse 1 : fire weapon\nMouse 2 : raise sights\nW : forward\nS : backward\nA : strafe left\nD : strafe "
    "right\nLeft Shift : sprint\nLeft Ctrl : crouch\nC : prone\nQ : lean left\nE : lean right\nSpace : "
    "jump\nF : "
    "Pickup item\nR : reload\nB : fire mode\nH : holster weapon\nG : drop weapon\nZ : pick up physics "
    "object\nX : "
    "throw held physics object\nT : enter bullet time\nTab : pause game\nM : restart level\nEsc : exit game";

void HelpText::Start() {
    if (engine::Camera* cam = engine::Camera::main())
        if (auto* kick = cam->GetComponent<CameraKick>()) playerObj = kick->playerObj;
    PlaceAt(horizontalOffset, verticalOffset);
    SizeFont();
    // On a mobile device the hint is empty, but the states below run on as usual.
    text = engine::Prefs::GetInt("MobileDevice") != 0 ? "" : kHint;
    shownColor = textColor;
}

void HelpText::Update() {
    engine::GameObject* player = playerObj.Alive();
    auto* walker = player ? player->GetComponent<FPSRigidBodyWalker>() : nullptr;
    auto* input = player ? player->GetComponent<InputControl>() : nullptr;
    if (!walker || !input) {
        missing.Error("HelpText: no player with a walker and input; the help key does nothing", this);
        return;
    }
    const float now = engine::Time::time();
    // The hint stays for at least fadeTime even when the player moves early. With startTime 0 and
    // fadeTime 5, moving at 2 seconds gives a moveTime of 5, and moving at 8 gives 8.
    if (moveState && (std::fabs(walker->inputX) > 0.75f || std::fabs(walker->inputY) > 0.75f)) {
        moveState = false;
        moveTime = std::fmax(now, startTime + fadeTime);
    }
    bool pressUsed = false;
    // An early press counts only until moveTime; once the fade is under way the key is ignored
    // until the list has replaced the hint.
    if (input->helpPress && (moveState || now < moveTime)) {
        moveState = false;
        F1pressed = true;
        moveTime = now;
        pressUsed = true;
    }
    // Alpha drops by the frame time, so a full fade takes about a second, which is the second
    // added to moveTime below.
    if (!F1pressed && !fadeState && !moveState && now > startTime + fadeTime) {
        shownColor.a = std::fmax(0.0f, shownColor.a - engine::Time::deltaTime());
        if (now > moveTime + 1.0f) fadeState = true;
    }
    // Runs once, as initialHide is cleared here. Alpha goes back to 1 because the fade has lowered
    // it, while shown keeps the list hidden after a plain fade.
    if ((fadeState || F1pressed) && initialHide) {
        text = kControls;
        shown = false;
        shownColor.a = 1.0f;
        initialHide = false;
        // The press that asked for the list shows it at once.
        if (pressUsed) shown = true;
        // Returning here keeps the same press from reaching the toggle below, which would hide the
        // list again at once.
        return;
    }
    if (!initialHide && input->helpPress) shown = !shown;
}

void HelpText::Describe(engine::TypeBuilder<HelpText>& t) {
    DescribeReadout(t);
    t.Field("helpTextState", &HelpText::helpTextState)
        .Field("startTime", &HelpText::startTime)
        .Field("fadeTime", &HelpText::fadeTime)
        .Field("playerObj", &HelpText::playerObj);
}

}  // namespace game
