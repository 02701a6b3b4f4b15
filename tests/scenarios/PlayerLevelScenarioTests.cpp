// A small level with the real physics: the player walks, sprints, jumps, falls and crouches the
// way a keyboard player on the desktop build does.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/SmoothMouseLook.h"
#include "player/PlayerRig.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector3;

class PlayerLevelScenario : public testing_support::PlayerFixture {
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
        BuildPlayer({0, 0, 0});
        Settle();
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
    /// Walks sideways with `key` until the player has landed after leaving the ledge; the fall
    /// the walker measured goes to `fall`.
    float FallOff(KeyCode key, float landingTop, float& fall) {
        float before = rig.fps->hitPoints;
        Hold(key, true);
        bool left = RunUntil([&] { return rig.walker->falling; }, 3.0f);
        Hold(key, false);
        EXPECT_TRUE(left);
        EXPECT_TRUE(RunUntil([&] { return !rig.walker->falling && rig.walker->grounded; }, 3.0f));
        Step();
        fall = rig.walker->fallStartLevel - (landingTop + kStandingCentre);
        return before - rig.fps->hitPoints;
    }
};

TEST_F(PlayerLevelScenario, WalkSprintJumpFallAndCrouchThroughALevel) {
    // Walk forward: the low step at the wall's foot is no obstacle, the wall is.
    Hold(KeyCode::W, true);
    RunFor(3.0f);
    EXPECT_NEAR(rig.body->velocity().z, 0.0f, 0.05f);
    EXPECT_NEAR(Position().z, 5.8f - rig.capsule->radius(), 0.1f);
    EXPECT_NEAR(Position().y, 0.2f + kStandingCentre, 0.05f);  // up on the step
    Hold(KeyCode::W, false);
    PlaceAt({0, 0, 0});

    // Turn round with the mouse and sprint down the floor until the stamina is gone.
    while (std::abs(rig.look->rotationX) < 180.0f) {
        Input::InjectMouseDelta({50, 0});
        Step();
    }
    RunFor(1.0f);
    EXPECT_NEAR(rig.player->transform()->eulerAngles().y, 180.0f, 3.0f);
    Hold(KeyCode::W, true);
    Hold(KeyCode::LeftShift, true);
    ASSERT_TRUE(RunUntil([&] { return rig.walker->canRun; }, 1.0f));
    float sprintStart = Now();
    ASSERT_TRUE(RunUntil([&] { return !rig.walker->canRun; }, 4.0f));
    EXPECT_NEAR(Now() - sprintStart, 2.5f, 0.05f);
    EXPECT_LE(rig.walker->staminaForSprintAmt, 0.0f);
    Hold(KeyCode::LeftShift, false);
    Hold(KeyCode::W, false);
    RunFor(2.5f);

    // Jump: √90 m/s straight up, and no second jump right after landing.
    Tap(KeyCode::Space);
    Step();
    EXPECT_NEAR(rig.body->velocity().y, std::sqrt(90.0f), 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return !rig.walker->jumping && !rig.walker->falling; }, 3.0f));
    Tap(KeyCode::Space);
    Step();
    EXPECT_LT(rig.body->velocity().y, 1.0f);
    RunFor(0.5f);

    // Facing back down the level, A strafes towards +x and D towards -x.
    // Off the ledge to the floor: 8 m, 16 damage. Onto the platform: 5.5 m, none.
    float fall = 0.0f;
    PlaceAt({12, kLedge, -20});
    EXPECT_NEAR(FallOff(KeyCode::D, 0.0f, fall), 16.0f, 1e-4f);
    EXPECT_GE(fall, 8.0f);
    EXPECT_LT(fall, 8.5f);
    PlaceAt({12, kLedge, -20});
    EXPECT_NEAR(FallOff(KeyCode::A, kLedge - 5.5f, fall), 0.0f, 1e-4f);
    EXPECT_NEAR(fall, 5.5f, 0.35f);
    EXPECT_NEAR(Position().y, kLedge - 5.5f + kStandingCentre, 0.1f);

    // Crouch, shuffle in under the low ceiling, and try to stand.
    PlaceAt({-8, 0, -20});
    Tap(KeyCode::C);
    RunFor(0.5f);
    ASSERT_TRUE(rig.walker->crouched);
    Hold(KeyCode::D, true);
    ASSERT_TRUE(RunUntil([&] { return Position().x < -12.0f; }, 10.0f));
    Hold(KeyCode::D, false);
    RunFor(0.5f);
    Tap(KeyCode::C);
    RunFor(0.5f);
    EXPECT_TRUE(rig.walker->crouched);
    EXPECT_NEAR(rig.capsule->height(), 1.375f, 1e-4f);
    Hold(KeyCode::A, true);
    ASSERT_TRUE(RunUntil([&] { return Position().x > -9.0f; }, 10.0f));
    Hold(KeyCode::A, false);
    RunFor(0.5f);
    Tap(KeyCode::C);
    RunFor(0.5f);
    EXPECT_FALSE(rig.walker->crouched);
    EXPECT_NEAR(rig.capsule->height(), 2.2f, 1e-4f);
}

}  // namespace
