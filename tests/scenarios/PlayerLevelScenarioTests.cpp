// A small level with the real physics: the player walks, sprints, jumps, falls and crouches the
// way a keyboard player on the desktop build does, and the same way through the touch controls.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/SmoothMouseLook.h"
#include "platform/touch/TouchControls.h"
#include "player/PlayerRig.h"

namespace {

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
        Settle();
    }
    bool Touch() const { return GetParam(); }

    // The controls, by keys or by the on-screen stick and buttons.
    /// Moves along the player's own axes: (0, 1) forward, (1, 0) right, (0, 0) lets go.
    void Move(float right, float forward) {
        if (Touch()) {
            engine::PointerEventData e;
            Vector3 base = rig.stick->bottom->position();
            e.position = {base.x, base.y};
            if (right == 0.0f && forward == 0.0f) {
                rig.stick->OnPointerUp(e);
                return;
            }
            rig.stick->OnPointerDown(e);
            float r = static_cast<float>(rig.stick->radius);
            e.position = {base.x + right * r, base.y + forward * r};
            rig.stick->OnDrag(e);
            return;
        }
        Hold(KeyCode::W, forward > 0.0f);
        Hold(KeyCode::D, right > 0.0f);
        Hold(KeyCode::A, right < 0.0f);
    }
    void Sprint(bool on) {
        if (Touch())
            rig.runButton->m_Status = on;
        else
            Hold(KeyCode::LeftShift, on);
    }
    void Jump() {
        if (Touch())
            rig.jumpButton->m_Status = true;  // a tap, read once
        else
            Tap(KeyCode::Space);
    }
    void Crouch() {
        if (!Touch()) return Tap(KeyCode::C);
        rig.crouchButton->m_Status = true;
        Step();
        rig.crouchButton->m_Status = false;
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
