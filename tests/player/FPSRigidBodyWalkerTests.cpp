/*
 * Walks, jumps, sprints, crouches, dives and drops a keyboard player through the physics, and
 * checks the walker's state, the body's velocity and the resulting damage and sounds. Ready builds
 * and settles the rig on the floor from SetUp; held keys stay down until a test lets them go.
 * Input is read in the frame's update and acted on in a physics step, so some tests allow an extra
 * step before they look. Several tests skip the natural build-up and write walker fields such as
 * falling or holdingBreath directly. Time limits are checked from both sides, just before and just
 * after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Movement.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/PowerUp.h"
#include "player/PlayerRig.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector3;
using game::FPSRigidBodyWalker;

/// A keyboard player standing on a wide floor, after the start-of-level reset.
class WalkerTest : public testing_support::PlayerFixture {
protected:
    // The top of the floor is at y = 0, and it is wide enough for the longer runs not to leave it.
    void SetUp() override { Box("Floor", {0, -0.5f, 0}, {200, 1, 200}); }
    // The sprint mode can be written only once the rig exists, and it is in place before the
    // player settles.
    void Ready(FPSRigidBodyWalker::sprintType mode = FPSRigidBodyWalker::sprintType::both) {
        BuildPlayer({0, 0, 0});
        rig.walker->sprintMode = mode;
        Settle();
    }
    // Press and release reach the same frame, so a tapped key is never seen as held over several
    // frames.
    void Tap(KeyCode key) {
        Input::InjectKey(key, true);
        Input::InjectKey(key, false);
    }
    void Hold(KeyCode key, bool down) { Input::InjectKey(key, down); }
    float Now() const { return engine::Time::time(); }
    float Vy() const { return rig.body->velocity().y; }
    // Counts by adding the comparison, which is 1 for a match and 0 otherwise.
    int SoundsOf(const std::string& clip) const {
        int n = 0;
        for (auto& shot : engine::AudioSystem::Current().OneShots()) n += shot.clip == clip;
        return n;
    }
};

TEST_F(WalkerTest, DefaultsGrowTheCapsuleAfterHalfASecond) {
    // Built without Settle, because the first checks need the capsule as it is before it grows
    // from 2.0 to 2.2.
    BuildPlayer({0, 0, 0});
    Step(1);
    EXPECT_FLOAT_EQ(rig.capsule->height(), 2.0f);
    EXPECT_FLOAT_EQ(rig.capsule->radius(), 0.5f);
    EXPECT_NEAR(rig.walker->standingCamHeight, 0.924f, 1e-5f);
    // Half the standing camera height: 0.924 / 2 = 0.462.
    EXPECT_NEAR(rig.walker->crouchingCamHeight, 0.462f, 1e-5f);
    EXPECT_NEAR(rig.walker->crouchingCapsuleHeight, 1.375f, 1e-5f);
    EXPECT_NEAR(rig.walker->rayCastHeight, 2.6f, 1e-5f);
    Settle();
    EXPECT_NEAR(rig.capsule->height(), 2.2f, 1e-5f);
    EXPECT_NEAR(rig.walker->midPos, 0.924f, 1e-5f);
    EXPECT_TRUE(rig.walker->grounded);
    EXPECT_GT(rig.hud->staminaCalls, 50);  // the bar is fed every physics step
    EXPECT_FLOAT_EQ(rig.hud->stamina, 5.0f);
}

TEST_F(WalkerTest, JumpSpeedIsRootNinetyAndALandingWaitsBeforeTheNext) {
    Ready();
    Tap(KeyCode::Space);
    Step();
    // The root of 90 is about 9.49 upwards, read on the first step before the jump has slowed
    // down.
    EXPECT_NEAR(Vy(), std::sqrt(90.0f), 1e-4f);
    // The frame's update lands first; the next physics step records the landing time.
    ASSERT_TRUE(RunUntil([&] { return !rig.walker->jumping && !rig.walker->falling; }, 3.0f));
    // Makes sure the next tap really falls inside the wait; a late one would test nothing.
    ASSERT_LT(Now() - rig.walker->landStartTime, 0.1f);

    Tap(KeyCode::Space);  // inside the wait after landing
    Step();
    // A jump would show more than 9 here, so a value below 1 means the tap was ignored.
    EXPECT_LT(Vy(), 1.0f);
    // Long enough for the wait to be over, so the same tap works again.
    RunFor(0.4f);
    Tap(KeyCode::Space);
    Step();
    EXPECT_NEAR(Vy(), std::sqrt(90.0f), 1e-4f);
}

TEST_F(WalkerTest, AJumpHeldThroughTheLandingDoesNotJumpAgain) {
    Ready();
    Hold(KeyCode::Space, true);
    Step();
    ASSERT_GT(Vy(), 9.0f);
    ASSERT_TRUE(RunUntil([&] { return !rig.walker->jumping && rig.walker->grounded; }, 3.0f));
    // Keeps the peak over 50 steps, about a second, so that a short hop between two checks cannot
    // slip through.
    float highest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        Step();
        highest = std::max(highest, Vy());
    }
    EXPECT_LT(highest, 1.0f);
}

TEST_F(WalkerTest, SprintModeDecidesWhatReleasingTheSprintDoes) {
    using Mode = FPSRigidBodyWalker::sprintType;
    struct Case {
        Mode mode;
        float hold;
        // Both treats a short press as a toggle and a long one as a hold; toggle keeps sprinting
        // however long the key was down, and hold stops at once.
        bool stillSprinting;
    } cases[] = {{Mode::both, 0.3f, true},
                 {Mode::both, 0.5f, false},
                 {Mode::toggle, 0.5f, true},
                 {Mode::toggle, 0.1f, true},
                 {Mode::hold, 0.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " hold " << c.hold);
        RestartEngine();
        // The restart removes the floor that SetUp made, so each case needs its own.
        Box("Floor", {0, -0.5f, 0}, {400, 1, 400});
        Ready(c.mode);
        Hold(KeyCode::W, true);
        // The player is already walking before the sprint key goes down.
        RunFor(0.3f);
        Hold(KeyCode::LeftShift, true);
        RunFor(c.hold);
        ASSERT_TRUE(rig.walker->sprintActive);
        Hold(KeyCode::LeftShift, false);
        RunFor(0.2f);
        EXPECT_EQ(rig.walker->sprintActive, c.stillSprinting);
        Hold(KeyCode::W, false);
        Step();
    }
}

TEST_F(WalkerTest, StaminaLastsTwoAndAHalfSecondsAndRefillsSixSecondsAfterRunningDry) {
    Ready();
    Hold(KeyCode::W, true);
    Hold(KeyCode::LeftShift, true);
    // The clock starts when the sprint itself begins, not when the keys go down.
    ASSERT_TRUE(RunUntil([&] { return rig.walker->canRun; }, 1.0f));
    float start = Now();
    ASSERT_TRUE(RunUntil([&] { return !rig.walker->canRun; }, 4.0f));
    EXPECT_NEAR(Now() - start, 2.5f, 0.05f);
    EXPECT_TRUE(rig.walker->staminaDepleted);
    Hold(KeyCode::LeftShift, false);
    Hold(KeyCode::W, false);
    // The walker's own stop time is the start of the six-second wait, since the sprint ended
    // before the keys were released.
    float stopped = rig.walker->sprintStopTime;
    RunFor(5.8f);
    EXPECT_LE(rig.walker->staminaForSprintAmt, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return rig.walker->staminaForSprintAmt > 0.0f; }, 1.0f));
    EXPECT_GT(Now() - stopped, 6.0f);
    // After running dry the stamina comes back in one go, from empty to the full 5, and not bit by
    // bit.
    EXPECT_FLOAT_EQ(rig.walker->staminaForSprintAmt, 5.0f);
}

TEST_F(WalkerTest, PartlyUsedStaminaRefillsSlowly) {
    Ready();
    Hold(KeyCode::W, true);
    Hold(KeyCode::LeftShift, true);
    RunFor(1.0f);
    Hold(KeyCode::LeftShift, false);
    Hold(KeyCode::W, false);
    Step(2);
    float before = rig.walker->staminaForSprintAmt;
    // 5 points in 2.5 s is 2 per second, so one second of sprinting must have used more than 1
    // point; otherwise there would be nothing to refill.
    ASSERT_LT(before, 4.0f);
    RunFor(2.0f);
    // 0.5 in 2 s is a refill of 0.25 per second, without the long wait that follows running dry.
    EXPECT_NEAR(rig.walker->staminaForSprintAmt - before, 0.5f, 0.02f);
}

TEST_F(WalkerTest, SpeedPowerUpSprintsFasterWithoutStamina) {
    game::PowerUp::speed = 1;
    Ready();
    Hold(KeyCode::W, true);
    Hold(KeyCode::LeftShift, true);
    // Well beyond the 2.5 s that normal stamina lasts, so still running proves that none is used.
    RunFor(4.0f);
    EXPECT_TRUE(rig.walker->canRun);
    EXPECT_FLOAT_EQ(rig.walker->staminaForSprintAmt, 5.0f);
    // 9 * 1.25 = 11.25; the margin leaves room for the speed to swing around its target.
    EXPECT_NEAR(rig.mover->speed, 9.0f * 1.25f, 0.35f);
}

TEST_F(WalkerTest, FallDamageBeyondTheThreshold) {
    Ready();
    engine::AudioClip* land = engine::AudioClip::CreateSeconds("land", 0.1f);
    rig.walker->landfx = land;
    struct Case {
        const char* what;
        float fall;
        bool water;
        // Twice the fall with the fraction dropped: 8.2 gives 16 and 5.6 gives 11. Exactly 5.5 is
        // still free, as the fall has to be greater than the threshold. Water cancels both damage
        // and sound.
        float damage;
        bool landSound;
    } cases[] = {{"8 m", 8.2f, false, 16, true},   {"exactly 5.5 m", 5.5f, false, 0, true},
                 {"5.6 m", 5.6f, false, 11, true}, {"into water", 8.2f, true, 0, false},
                 {"2 m", 2.0f, false, 0, false},   {"2.5 m", 2.5f, false, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AudioSystem::Current().ClearOneShots();
        rig.fps->hitPoints = 100.0f;
        // A height with few bits, so that "exactly 5.5 m" is exact in floats.
        rig.body->SetPosition({0, 1.25f, 0});
        rig.body->SetVelocity(Vector3::zero());
        float start = 1.25f + c.fall;
        rig.walker->inWater = c.water;
        // The fall is made up rather than flown: with falling set and a start level recorded above
        // the player, the next step treats the body as landing from that height.
        rig.walker->falling = true;
        rig.walker->fallStartLevel = start;
        Step();
        EXPECT_NEAR(100.0f - rig.fps->hitPoints, c.damage, 1e-4f);
        EXPECT_EQ(SoundsOf("land"), c.landSound ? 1 : 0);
        // Lets the body come to rest, so that the next case starts from the same state.
        RunFor(0.5f);
    }
}

TEST_F(WalkerTest, HeldBreathDrownsAfterFifteenSecondsAndSurfacingGasps) {
    Ready();
    rig.fps->gasp = engine::AudioClip::CreateSeconds("gasp", 0.1f);
    rig.walker->holdingBreath = true;
    rig.walker->diveStartTime = Now();
    RunFor(9.9f);
    EXPECT_FALSE(rig.walker->drowning);
    // 10.1 s under in all: drowning begins after about 10 s, five seconds before the first damage.
    RunFor(0.2f);
    EXPECT_TRUE(rig.walker->drowning);
    float health = rig.fps->hitPoints;
    RunFor(4.85f);  // 14.95 s under
    EXPECT_FLOAT_EQ(rig.fps->hitPoints, health);
    // 15.05 s under, and the first 7 points are gone.
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(rig.fps->hitPoints, health - 7.0f);
    RunFor(1.7f);
    EXPECT_FLOAT_EQ(rig.fps->hitPoints, health - 7.0f);
    // The second loss falls between 16.75 s and 16.85 s, so repeats come much faster than the
    // first one.
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(rig.fps->hitPoints, health - 14.0f);
    rig.walker->holdingBreath = false;
    RunFor(0.5f);
    EXPECT_FALSE(rig.walker->drowning);
    EXPECT_EQ(SoundsOf("gasp"), 1);
}

TEST_F(WalkerTest, CrouchTogglesAndNeedsRoomToStand) {
    Ready();
    Tap(KeyCode::C);
    RunFor(0.3f);
    EXPECT_TRUE(rig.walker->crouched);
    EXPECT_NEAR(rig.capsule->height(), 1.375f, 1e-5f);
    EXPECT_NEAR(rig.walker->midPos, 0.462f, 1e-5f);
    // 0.2 thick and centred at 1.9, its underside is at 1.8: above the crouched capsule of 1.375
    // but too low for the standing 2.2.
    engine::GameObject* roof = Box("Roof", {0, 1.9f, 0}, {4, 0.2f, 4});
    Tap(KeyCode::C);
    RunFor(0.3f);
    EXPECT_TRUE(rig.walker->crouched);
    engine::Object::Destroy(roof);
    Step();
    // The refused tap isn't remembered, so standing up takes a new one once the roof is gone.
    Tap(KeyCode::C);
    RunFor(0.5f);
    EXPECT_FALSE(rig.walker->crouched);
    EXPECT_NEAR(rig.capsule->height(), 2.2f, 1e-5f);
}

TEST_F(WalkerTest, ProneAndLookingUpHoldsThePlayerStill) {
    Ready();
    Tap(KeyCode::Z);
    RunFor(0.3f);
    ASSERT_TRUE(rig.walker->prone);
    EXPECT_NEAR(rig.walker->midPos, -0.3f, 1e-5f);
    // With both limits equal the view has no room to move and is pinned at 30.
    rig.look->minimumY = rig.look->maximumY = 30.0f;  // pitched up past 25°
    Hold(KeyCode::W, true);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(rig.walker->inputY, 0.0f);
    EXPECT_NEAR(rig.body->velocity().z, 0.0f, 1e-3f);
}

TEST_F(WalkerTest, LeanStaysUprightAgainstAWallOrWithBothIntents) {
    Ready();
    // Centred at 1.0 and 0.2 thick, so its near face is 0.9 from the player.
    Box("WallRight", {1.0f, 1.5f, 0}, {0.2f, 3, 4});
    struct Case {
        const char* what;
        bool left, right;
        // Negative leans left. Each case sets both keys, up or down, so the one before leaves
        // nothing pressed.
        float lean;
    } cases[] = {{"left, open", true, false, -0.75f},
                 {"right, wall at 0.9 m", false, true, 0.0f},
                 {"both", true, true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hold(KeyCode::Q, c.left);
        Hold(KeyCode::E, c.right);
        RunFor(0.1f);
        EXPECT_FLOAT_EQ(rig.walker->leanAmt, c.lean);
    }
}

TEST_F(WalkerTest, DiagonalMovementIsScaled) {
    Ready();
    Hold(KeyCode::W, true);
    Hold(KeyCode::D, true);
    Step(2);  // the physics step reads the intents of the frame before
    // Two axes at full input add up to a length of about 1.414; times 0.7071 that is 1 again, so a
    // diagonal is no faster than walking straight.
    EXPECT_FLOAT_EQ(rig.walker->limitStrafeSpeed, 0.7071f);
    Hold(KeyCode::D, false);
    Step(2);
    EXPECT_FLOAT_EQ(rig.walker->limitStrafeSpeed, 1.0f);
}

TEST_F(WalkerTest, GroundSpeedRampsOnlyOutsideItsBand) {
    Ready();
    for (float start : {3.95f, 3.85f}) {
        SCOPED_TRACE(start);
        rig.mover->speed = start;
        Step();
        // 3.95 is close enough to the target to be left alone. 3.85 is outside the band and gains
        // 16 * 0.02 = 0.32, ending at 4.17, since the ramp adds a full step.
        EXPECT_NEAR(rig.mover->speed, start == 3.95f ? 3.95f : 3.85f + 16.0f * 0.02f, 1e-5f);
    }
}

TEST_F(WalkerTest, LettingGoOfTheKeysBringsTheBodyToRest) {
    Ready();
    Hold(KeyCode::W, true);
    RunFor(1.5f);
    // The player has to be moving properly first, or coming to rest would prove nothing.
    ASSERT_GT(rig.body->velocity().z, 3.0f);
    Hold(KeyCode::W, false);
    // The smoothed input eases out, and the velocity change follows it down to rest.
    RunFor(1.0f);
    EXPECT_LT(rig.body->velocity().z, 0.5f);
    RunFor(1.5f);
    EXPECT_NEAR(rig.body->velocity().z, 0.0f, 0.01f);
}

TEST_F(WalkerTest, APlayerWhoIsDownTopplesAndStopsLooking) {
    Ready();
    // Below 1 means down; the walker notices this from the health alone, with no hit or death
    // message.
    rig.fps->hitPoints = 0.5f;
    Step();
    // Rotation is no longer frozen, so physics can tip the body over.
    EXPECT_FALSE(rig.body->freezeRotation());
    EXPECT_FALSE(rig.look->enabled());
    RunFor(0.2f);
    // The camera sinks to the same height as when lying prone.
    EXPECT_NEAR(rig.walker->midPos, -0.3f, 1e-5f);
}

}  // namespace
