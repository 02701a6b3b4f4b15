// A small level with the real physics: the player walks, sprints, jumps, falls and crouches the
// way a keyboard player on the desktop build does, and the same way through the touch controls,
// with fingers put down where the stick and the buttons are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/SmoothMouseLook.h"
#include "platform/touch/TouchControls.h"
#include "player/PlayerRig.h"
#include "support/WidgetClicks.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector3;

/// The same level and script for both input sources; the parameter picks the touch controls.
class PlayerLevelScenario : public testing_support::PlayerFixture, public testing::WithParamInterface<bool> {
protected:
    static constexpr float kLedge = 8.4f;
    static constexpr float kStandingCentre = 1.1f;

    void SetUp() override {
        Box("Floor", {0, -0.5f, -10}, {80, 1, 60});
        Box("Wall", {0, 1.5f, 6.0f}, {10, 3, 0.4f});
        Box("Step", {0, 0.1f, 5.4f}, {10, 0.2f, 0.8f});
        // The walker counts a fall from its first step in the air; walking off an edge that is
        // some 0.35 m below the top, so this ledge gives a fall of 8 m to the floor and 5.5 m to
        // the platform beside it.
        Box("Ledge", {12, kLedge / 2.0f, -20}, {4, kLedge, 4});
        Box("Platform", {16, (kLedge - 5.5f) / 2.0f, -20}, {4, kLedge - 5.5f, 4});
        Box("Ceiling", {-12, 1.8f, -20}, {4, 0.4f, 4});
        BuildPlayer({0, 0, 0}, !Touch());
        if (Touch()) DrawTouchControls();
        Settle();
    }
    ~PlayerLevelScenario() override { engine::Input::Reset(); }

    /// The rig's stick and buttons on a screen canvas, each with a rectangle and a picture that
    /// takes touches: the stick's area over the lower left, the buttons in the right thumb's corner.
    void DrawTouchControls() {
        engine::Screen::SetResolution(1920, 1080);
        GameObject* root = rig.hud->gameObject();
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        auto place = [](GameObject* g, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
            auto* r = g->AddComponent<engine::RectTransform>();
            r->anchorMin = r->anchorMax = r->pivot = anchor;
            r->sizeDelta = size;
            r->SetAnchoredPosition(at);
        };
        place(rig.stick->gameObject(), {0, 0}, {0, 0}, {900, 700});
        rig.stick->gameObject()->AddComponent<engine::Image>();
        GameObject* buttons = rig.buttons->gameObject();
        auto* group = buttons->AddComponent<engine::RectTransform>();
        group->anchorMin = {0, 0};
        group->anchorMax = {1, 1};
        group->sizeDelta = {0, 0};
        const std::pair<game::UIButton*, engine::Vector2> corner[] = {
            {rig.jumpButton, {-60, 60}}, {rig.runButton, {-480, 60}}, {rig.crouchButton, {-280, 60}}};
        for (auto [button, at] : corner) {
            place(button->gameObject(), {1, 0}, at, {160, 160});
            button->gameObject()->AddComponent<engine::Image>();
        }
    }
    /// A finger put down on `widget` where it is drawn; the finger's id.
    int TouchDown(GameObject* widget) {
        engine::Vector2 at;
        EXPECT_TRUE(testing_support::Reachable(widget, &at));
        Input::InjectTouch(++lastFinger, at, engine::TouchPhase::Began);
        fingers[lastFinger] = at;
        return lastFinger;
    }
    void Lift(int& finger) {
        if (finger == 0) return;
        Input::InjectTouch(finger, fingers[finger], engine::TouchPhase::Ended);
        finger = 0;
    }
    bool Touch() const { return GetParam(); }

    // The controls, by keys or by the on-screen stick and buttons.
    /// Moves along the player's own axes: (0, 1) forward, (1, 0) right, (0, 0) lets go.
    void Move(float right, float forward) {
        if (Touch()) {
            if (right == 0.0f && forward == 0.0f) return Lift(stickFinger);
            // The finger lands on the stick's area, then slides the knob a radius along the move.
            if (stickFinger == 0) {
                stickFinger = TouchDown(rig.stick->gameObject());
                Step();
            }
            float r = static_cast<float>(rig.stick->radius);
            engine::Vector2 from = fingers[stickFinger];
            Input::InjectTouch(stickFinger, {from.x + right * r, from.y + forward * r}, engine::TouchPhase::Moved);
            return;
        }
        Hold(KeyCode::W, forward > 0.0f);
        Hold(KeyCode::D, right > 0.0f);
        Hold(KeyCode::A, right < 0.0f);
    }
    void Sprint(bool on) {
        if (!Touch()) return Hold(KeyCode::LeftShift, on);
        if (on && runFinger == 0) runFinger = TouchDown(rig.runButton->gameObject());
        if (!on) Lift(runFinger);
    }
    void Jump() {
        if (!Touch()) return Tap(KeyCode::Space);
        // A tap: read once while the finger is down, lifted before the next.
        Lift(jumpFinger);
        jumpFinger = TouchDown(rig.jumpButton->gameObject());
    }
    void Crouch() {
        if (!Touch()) return Tap(KeyCode::C);
        int finger = TouchDown(rig.crouchButton->gameObject());
        Step();
        Lift(finger);
    }
    /// One frame of turning to the right.
    void Turn() {
        if (Touch())
            platform::TouchControls::SetAxis("Mouse X", 5.0f);
        else
            Input::InjectMouseDelta({50, 0});
    }
    void StopTurning() {
        if (Touch()) platform::TouchControls::SetAxis("Mouse X", 0.0f);
    }

    Vector3 Position() const { return rig.player->transform()->position(); }
    float Now() const { return engine::Time::time(); }
    void Hold(KeyCode key, bool down) { Input::InjectKey(key, down); }
    int lastFinger = 0, stickFinger = 0, runFinger = 0, jumpFinger = 0;
    std::map<int, engine::Vector2> fingers;
    void Tap(KeyCode key) {
        Hold(key, true);
        Hold(key, false);
    }
    /// Puts the player, at rest, with his feet at `feet`.
    void PlaceAt(const Vector3& feet) {
        rig.body->SetPosition(feet + Vector3(0, 1.1f, 0));
        rig.body->SetVelocity(Vector3::zero());
        RunFor(0.5f);
    }
    /// Walks sideways (`right` 1 or -1) until the player has landed after leaving the ledge; the
    /// fall the walker measured goes to `fall`.
    float FallOff(float right, float landingTop, float& fall) {
        float before = rig.fps->hitPoints;
        Move(right, 0);
        bool left = RunUntil([&] { return rig.walker->falling; }, 3.0f);
        Move(0, 0);
        EXPECT_TRUE(left);
        EXPECT_TRUE(RunUntil([&] { return !rig.walker->falling && rig.walker->grounded; }, 3.0f));
        Step();
        fall = rig.walker->fallStartLevel - (landingTop + kStandingCentre);
        return before - rig.fps->hitPoints;
    }
};

TEST_P(PlayerLevelScenario, WalkSprintJumpFallAndCrouchThroughALevel) {
    // Walk forward: the low step at the wall's foot is no obstacle, the wall is.
    Move(0, 1);
    RunFor(3.0f);
    EXPECT_NEAR(rig.body->velocity().z, 0.0f, 0.05f);
    EXPECT_NEAR(Position().z, 5.8f - rig.capsule->radius(), 0.1f);
    EXPECT_NEAR(Position().y, 0.2f + kStandingCentre, 0.05f);  // up on the step
    Move(0, 0);
    PlaceAt({0, 0, 0});

    // Turn round with the mouse and sprint down the floor until the stamina is gone.
    while (std::abs(rig.look->rotationX) < 180.0f) {
        Turn();
        Step();
    }
    StopTurning();
    RunFor(1.0f);
    EXPECT_NEAR(rig.player->transform()->eulerAngles().y, 180.0f, 3.0f);
    Move(0, 1);
    Sprint(true);
    ASSERT_TRUE(RunUntil([&] { return rig.walker->canRun; }, 1.0f));
    float sprintStart = Now();
    ASSERT_TRUE(RunUntil([&] { return !rig.walker->canRun; }, 4.0f));
    EXPECT_NEAR(Now() - sprintStart, 2.5f, 0.05f);
    EXPECT_LE(rig.walker->staminaForSprintAmt, 0.0f);
    Sprint(false);
    Move(0, 0);
    RunFor(2.5f);

    // Jump: √90 m/s straight up, and no second jump right after landing.
    Jump();
    Step();
    EXPECT_NEAR(rig.body->velocity().y, std::sqrt(90.0f), 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return !rig.walker->jumping && !rig.walker->falling; }, 3.0f));
    Jump();
    Step();
    EXPECT_LT(rig.body->velocity().y, 1.0f);
    RunFor(0.5f);

    // Facing back down the level, the player's left is +x and his right -x.
    // Off the ledge to the floor: 8 m, 16 damage. Onto the platform: 5.5 m, none.
    float fall = 0.0f;
    PlaceAt({12, kLedge, -20});
    EXPECT_NEAR(FallOff(1, 0.0f, fall), 16.0f, 1e-4f);
    EXPECT_GE(fall, 8.0f);
    EXPECT_LT(fall, 8.5f);
    PlaceAt({12, kLedge, -20});
    EXPECT_NEAR(FallOff(-1, kLedge - 5.5f, fall), 0.0f, 1e-4f);
    EXPECT_NEAR(fall, 5.5f, 0.35f);
    EXPECT_NEAR(Position().y, kLedge - 5.5f + kStandingCentre, 0.1f);

    // Crouch, shuffle in under the low ceiling, and try to stand.
    PlaceAt({-8, 0, -20});
    Crouch();
    RunFor(0.5f);
    ASSERT_TRUE(rig.walker->crouched);
    Move(1, 0);
    ASSERT_TRUE(RunUntil([&] { return Position().x < -12.0f; }, 10.0f));
    Move(0, 0);
    RunFor(0.5f);
    Crouch();
    RunFor(0.5f);
    EXPECT_TRUE(rig.walker->crouched);
    EXPECT_NEAR(rig.capsule->height(), 1.375f, 1e-4f);
    Move(-1, 0);
    ASSERT_TRUE(RunUntil([&] { return Position().x > -9.0f; }, 10.0f));
    Move(0, 0);
    RunFor(0.5f);
    Crouch();
    RunFor(0.5f);
    EXPECT_FALSE(rig.walker->crouched);
    EXPECT_NEAR(rig.capsule->height(), 2.2f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(BothInputs, PlayerLevelScenario, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Touch" : "Keyboard";
                         });

}  // namespace
