/*
 * Checks how InputControl turns sticks, triggers, keys, on-screen buttons and touch look into its
 * public fields. A test usually calls Build, writes raw input through Input, TouchControls or the
 * flags of the UIInputManager, runs a frame with Step and reads the fields back. The order
 * matters: injected values take effect in the Step that follows, so an expectation placed before
 * it would see the previous frame. Build's argument chooses keyboard or touch reading, and with
 * touch the visibility of the HUD's button object decides between the on-screen buttons and the
 * keys.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/Locator.h"
#include "game/player/InputControl.h"
#include "game/player/UIButton.h"
#include "game/player/UIInputManager.h"
#include "game/player/UIZoomButton.h"
#include "platform/touch/TouchControls.h"
#include "player/PlayerRig.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using testing_support::FakeHud;

/// The input component with the HUD it reads, without a body.
class InputControlTest : public testing_support::PlayerFixture {
protected:
    // Creates the locator first, because the HUD registers with it in its Awake. The closing Step
    // runs one frame with everything linked and no input, so later changes come from what the test
    // injects.
    void Build(bool keyboard) {
        Make("Locator")->AddComponent<game::Locator>();
        engine::GameObject* ui = Make("UIManager");
        hud = ui->AddComponent<FakeHud>();
        hud->buttons = Make("GamePlayButtons");
        buttons = Make("Buttons")->AddComponent<game::UIInputManager>();
        // Each listed field gets its own object, so pressing one button leaves the others
        // untouched.
        for (auto* field : {&buttons->m_ReloadButton, &buttons->m_ZoomButton, &buttons->m_JumpButton,
                            &buttons->m_FireButton, &buttons->m_RunButton, &buttons->m_CrouchButton,
                            &buttons->m_PauseButton, &buttons->m_PickUpButton, &buttons->m_RightSwapButton,
                            &buttons->m_LeftSwapButton})
            *field = Make("Button")->AddComponent<game::UIButton>();
        camera = Make("Camera")->transform();
        input = Make("Player")->AddComponent<game::InputControl>();
        input->keyboard = keyboard;
        input->m_Camera = camera;
        Step();
    }
    // Raises the status flag once, as a finger going down does; the helper never lowers it.
    void Press(engine::Ref<game::UIButton>& button) { button->m_Status = true; }

    FakeHud* hud = nullptr;
    game::UIInputManager* buttons = nullptr;
    engine::Transform* camera = nullptr;
    game::InputControl* input = nullptr;
};

TEST_F(InputControlTest, SticksGetARadialDeadZone) {
    Build(true);
    // The expected lengths follow (length - 0.25) / 0.75, and zero below 0.25: a push of 0.5 gives
    // 0.25 / 0.75 = 1/3, and a full push still gives 1. The last row uses both axes, so a dead
    // zone applied to each axis on its own would fail it.
    struct Case {
        Vector2 stick;
        float length;
    } cases[] = {{{0.2f, 0.0f}, 0.0f},
                 {{0.0f, 0.5f}, 1.0f / 3.0f},
                 {{0.625f, 0.0f}, 0.5f},
                 {{0.0f, -1.0f}, 1.0f},
                 {{0.6f, 0.8f}, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.stick.x << ", " << c.stick.y);
        Input::InjectAxis("Joystick Move X", c.stick.x);
        Input::InjectAxis("Joystick Move Y", c.stick.y);
        Step();
        Vector2 m = input->moveInput;
        EXPECT_NEAR(std::sqrt(m.x * m.x + m.y * m.y), c.length, 1e-4f);
        // The cross product of parallel vectors is zero, so a result bent towards one axis fails
        // here.
        EXPECT_NEAR(m.x * c.stick.y - m.y * c.stick.x, 0.0f, 1e-4f);  // same direction
    }
}

TEST_F(InputControlTest, ButtonsAndStickAddUpAndOppositeButtonsCancel) {
    Build(true);
    Input::InjectKey(KeyCode::A, true);
    Input::InjectKey(KeyCode::D, true);
    Input::InjectKey(KeyCode::W, true);
    Input::InjectAxis("Joystick Move Y", 1.0f);
    Step();
    // A and D cancel to 0, while W's 1 and the stick's 1 reach moveY as 2: the sum is not clamped
    // to 1.
    EXPECT_FLOAT_EQ(input->moveXButton, 0.0f);
    EXPECT_FLOAT_EQ(input->moveY, 2.0f);
}

TEST_F(InputControlTest, TriggersCountOnlyAboveOneTenth) {
    Build(true);
    // The first value lies exactly on the limit and must not count, because the comparison is
    // strict.
    for (float pull : {0.1f, 0.11f}) {
        SCOPED_TRACE(pull);
        Input::InjectAxis("Xbox R Trigger", pull);
        Input::InjectAxis("Xbox L Trigger", pull);
        Step();
        EXPECT_EQ(input->fireHold, pull > 0.1f);
        EXPECT_EQ(input->zoomHold, pull > 0.1f);
    }
}

TEST_F(InputControlTest, DpadGivesOnePressPerPush) {
    Build(true);
    // A press is due on the frame the pad leaves the centre and not again until it has been back
    // at 0: frames 0 and 4 report one, frames 1 and 2 only the hold.
    std::vector<std::pair<float, bool>> frames = {{1, true}, {1, false}, {1, false}, {0, false}, {1, true}};
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        Input::InjectAxis("Xbox Dpad X", frames[i].first);
        Step();
        EXPECT_EQ(input->xboxDpadRightPress, frames[i].second);
        EXPECT_EQ(input->xboxDpadRightHold, frames[i].first > 0);
    }
    // The loop left the pad pushed right, so no centred frame lies between; the left press must
    // still come and the right hold must end.
    Input::InjectAxis("Xbox Dpad X", -1.0f);  // straight across to the other side
    Step();
    EXPECT_TRUE(input->xboxDpadLeftPress);
    EXPECT_FALSE(input->xboxDpadRightHold);
}

TEST_F(InputControlTest, TouchLookIsSlowedNearTheVertical) {
    Build(false);
    input->m_XLookSlow1 = 0.5f;
    input->m_XLookSlow2 = 0.25f;
    hud->sensitivity = 2.0f;
    // Sensitivity 2 times an axis of 1 gives an unslowed look of 2. At pitch 45 the first factor
    // makes it 2 * 0.5 = 1, at 70 the second makes it 2 * 0.25 = 0.5. The vertical look is slowed
    // only in the rows with movement. Angles wrap at 360, so 290 is 70 degrees the other way and
    // 350 is 10.
    struct Case {
        float pitch;
        bool moving;
        float x, y;
    } cases[] = {{45, false, 1.0f, 2.0f}, {45, true, 1.0f, 1.0f}, {70, false, 0.5f, 2.0f},
                 {290, true, 0.5f, 0.5f}, {10, true, 2.0f, 2.0f}, {350, false, 2.0f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << (c.moving ? " moving" : ""));
        camera->SetLocalEulerAngles({c.pitch, 0, 0});
        buttons->getForward = c.moving;
        platform::TouchControls::SetAxis("Mouse X", 1.0f);
        platform::TouchControls::SetAxis("Mouse Y", 1.0f);
        Step();
        EXPECT_NEAR(input->lookX, c.x, 1e-4f);
        EXPECT_NEAR(input->lookY, c.y, 1e-4f);
    }
}

TEST_F(InputControlTest, OnScreenZoomToggles) {
    Build(false);
    Press(buttons->m_ZoomButton);
    Step();
    EXPECT_TRUE(input->zoomHold);
    Step(5);  // no new tap: the aim stays
    EXPECT_TRUE(input->zoomHold);
    Press(buttons->m_ZoomButton);
    Step();
    EXPECT_FALSE(input->zoomHold);

    // A long press is one tap.
    Press(buttons->m_ZoomButton);
    // The flag was raised once before the loop; if a later frame counted it again, the aim would
    // flip back to false.
    for (int i = 0; i < 5; ++i) {
        Step();
        EXPECT_TRUE(input->zoomHold);
    }

    // The zoom button widget toggles it too.
    auto* zoomButton = Make("ZoomButton")->AddComponent<game::UIZoomButton>();
    zoomButton->ZoomButton = zoomButton->gameObject()->AddComponent<engine::Button>();
    Step();
    // No Step follows, so the widget has to change zoomHold within the click itself.
    zoomButton->ZoomButton->Press();
    EXPECT_FALSE(input->zoomHold);
    EXPECT_TRUE(log->Contains("zoom hold: False", engine::LogLevel::Info));
}

TEST_F(InputControlTest, TapsAreReportedOnceHowLongTheFingerStays) {
    Build(false);
    Press(buttons->m_ReloadButton);
    Press(buttons->m_JumpButton);
    int reloads = 0, jumps = 0;
    for (int i = 0; i < 6; ++i) {
        Step();
        // A bool adds 0 or 1, so the sums count the frames that reported a press.
        reloads += input->reloadPress;
        jumps += input->jumpPress;
    }
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(jumps, 1);
}

TEST_F(InputControlTest, WhileButtonsShowTheNumberKeysKeepTheirValues) {
    Build(false);
    // Written by hand: it survives while the buttons show, because nothing then writes the field,
    // and drops once the hidden buttons send the component back to the keys, where none is down.
    input->selectWeap3Press = true;
    Step(2);
    EXPECT_TRUE(input->selectWeap3Press);
    hud->buttons->SetActive(false);
    Step();
    EXPECT_FALSE(input->selectWeap3Press);
}

TEST_F(InputControlTest, HiddenButtonsFallBackToTheKeysAndThePackage) {
    Build(false);
    hud->buttons->SetActive(false);
    Input::InjectKey(KeyCode::W, true);
    platform::TouchControls::SetButtonDown("Fire");
    platform::TouchControls::SetButtonDown("Prone");
    buttons->getBack = true;  // the stick's flags count only while the buttons show
    Step();
    EXPECT_TRUE(input->forwardHold);
    EXPECT_FALSE(input->backHold);
    EXPECT_TRUE(input->fireHold);
    EXPECT_TRUE(input->proneHold);
}

TEST_F(InputControlTest, AMissingHudIsReportedOnceAndReadsAsHiddenButtons) {
    Make("Locator")->AddComponent<game::Locator>();
    auto* lone = Make("Player")->AddComponent<game::InputControl>();
    Input::InjectKey(KeyCode::D, true);
    Step(3);
    EXPECT_TRUE(lone->rightHold);
    EXPECT_EQ(log->Count(engine::LogLevel::Error) > 0, true);
    int errors = log->Count(engine::LogLevel::Error);
    // Three more frames must add no error, so the report is not repeated per frame.
    Step(3);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), errors);
}

}  // namespace
