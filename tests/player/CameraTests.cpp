/*
 * Steps a complete player rig and checks how the view, the recoil kick, the bob, the world
 * recentering and the aim snap act on it. Tests inject input or write component fields directly,
 * let frames pass and compare angles, positions and speeds. Most begin with Ready, which leaves
 * the player settled on a floor; the tests on the kick's first second and on recentering build the
 * player themselves and look right after the first Step.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/player/AimingSnap.h"
#include "game/player/CameraKick.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/player/MouseLook.h"
#include "game/player/SmoothMouseLook.h"
#include "game/player/VerticalBob.h"
#include "game/player/WorldRecenter.h"
#include "game/weapons/Ironsights.h"
#include "player/PlayerRig.h"

namespace {

using engine::Vector3;
using game::SmoothMouseLook;

// The two clamps differ beyond one extra turn. For -725 the smooth one removes both full turns and
// keeps -5, while the plain result fits a single turn added, -365, cut to the limit of -360. For
// 720 they give 0 and 360.
TEST(LookAngles, ClampKeepsTheRemainderOfAFullTurn) {
    struct Case {
        float angle, min, max, smooth, plain;
    } cases[] = {{370, -360, 360, 10, 10},
                 {-370, -360, 360, -10, -10},
                 {100, -85, 85, 85, 85},
                 {-725, -360, 360, -5, -360},
                 {720, -360, 360, 0, 360}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.smooth);
        EXPECT_FLOAT_EQ(game::MouseLook::ClampAngle(c.angle, c.min, c.max), c.plain);
    }
}

/// A keyboard player on a floor, with a mouse to look with.
class CameraTest : public testing_support::PlayerFixture {
protected:
    // The floor is 1 thick and centred 0.5 below the given point, so its top lies exactly at that
    // height. It is made before the player so there is something to settle on.
    void Ready(const Vector3& at = Vector3::zero()) {
        Box("Floor", at + Vector3(0, -0.5f, 0), {60, 1, 60});
        BuildPlayer(at);
        Settle();
    }
    Vector3 CameraAt() const { return rig.camera->transform()->position(); }
};

TEST_F(CameraTest, StoppedTimeFreezesTheViewAndFreesTheCursor) {
    Ready();
    // Locked beforehand, so the later None can only come from the frames run with time stopped.
    engine::Cursor::lockState = engine::CursorLockMode::Locked;
    engine::Time::SetTimeScale(0.0f);
    engine::Quaternion before = rig.cameraRig->transform()->rotation();
    Vector3 where = CameraAt();
    engine::Input::InjectMouseDelta({300, 100});
    rig.walker->leanPos = 0.5f;  // would move a running camera
    Step(3);
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::None);
    EXPECT_TRUE(engine::Cursor::visible);
    // For unit quaternions a dot product close to 1 means the same rotation.
    EXPECT_GT(engine::Quaternion::Dot(before, rig.cameraRig->transform()->rotation()), 1.0f - 1e-6f);
    EXPECT_LT(Vector3::Distance(where, CameraAt()), 1e-5f);
}

TEST_F(CameraTest, MouseTurnsTheViewAndTheBodyFollowsItsYaw) {
    Ready();
    for (int i = 0; i < 30; ++i) {
        engine::Input::InjectMouseDelta({20, 0});
        Step();
    }
    RunFor(1.0f);  // the view eases in; the body copies its yaw
    EXPECT_GT(rig.cameraRig->transform()->eulerAngles().y, 10.0f);
    EXPECT_NEAR(rig.player->transform()->eulerAngles().y, rig.cameraRig->transform()->eulerAngles().y, 1.0f);
}

TEST_F(CameraTest, RecoilPastTheTopIsFoldedIntoThePitch) {
    Ready();
    rig.look->rotationY = 0.0f;
    // The upward mouse move on top of 82 degrees of recoil takes the pitch to its limit of 85. The
    // total then moves into rotationY and the recoil is emptied, so the same angle is not counted
    // twice.
    rig.look->recoilY = 82.0f;
    engine::Input::InjectMouseDelta({0, 10});
    Step();
    EXPECT_FLOAT_EQ(rig.look->recoilY, 0.0f);
    EXPECT_FLOAT_EQ(rig.look->rotationY, 85.0f);
    // The input value has to follow as well, or it would disagree with the pitch just set.
    EXPECT_FLOAT_EQ(rig.look->inputY, rig.look->rotationY);
}

TEST_F(CameraTest, KickReturnsEightTimesFasterInTheFirstSecond) {
    // Ready is not used here, because settling would use up part of the first second being
    // measured.
    BuildPlayer({0, 0, 0});
    Box("Floor", {0, -0.5f, 0}, {60, 1, 60});
    Step();
    // Eight times the normal speed of 4.
    EXPECT_FLOAT_EQ(rig.kick->returnSpeed, 32.0f);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(rig.kick->returnSpeed, 4.0f);
}

TEST_F(CameraTest, LandingDipIsHalvedWhileAiming) {
    Ready();
    float deepest[2] = {0, 0};
    for (int zoomed = 0; zoomed < 2; ++zoomed) {
        SCOPED_TRACE(zoomed);
        rig.fps->zoomed = zoomed == 1;
        // The fall is imitated by writing the distance by hand: half a second above zero counts as
        // being in the air, and the return to zero is the landing that starts the dip.
        rig.walker->fallingDistance = 3.0f;  // in the air
        RunFor(0.5f);
        rig.walker->fallingDistance = 0.0f;  // down again
        float start = engine::Time::time();
        float last = 0.0f;
        while (engine::Time::time() - start < 0.5f) {
            Step();
            // The dip is negative, so the minimum is its deepest point.
            deepest[zoomed] = std::min(deepest[zoomed], rig.kick->gunDown);
            // Remembers the last moment the gun was still displaced, which gives the length of the
            // dip: about 0.35 s, aiming or not.
            if (rig.kick->gunDown != 0.0f) last = engine::Time::time() - start;
            // The sights must carry the same offset in each frame, not only at the deepest point.
            EXPECT_FLOAT_EQ(rig.sights->jumpAmt, rig.kick->gunDown);
        }
        EXPECT_NEAR(last, 0.35f, 0.03f);
    }
    EXPECT_LT(deepest[0], 0.0f);
    EXPECT_NEAR(deepest[1], deepest[0] / 2.0f, 1e-4f);
}

TEST_F(CameraTest, FarFromTheOriginTheWorldMovesBackAndTheCameraSitsOnThePlayer) {
    Vector3 far(600, 0, 500);
    Box("Floor", far + Vector3(0, -0.5f, 0), {60, 1, 60});
    engine::GameObject* pinned = Make("Pinned");
    // Objects on this layer stay where they are when the world moves.
    pinned->layer = 14;
    pinned->transform()->SetPosition(far);
    engine::GameObject* loose = Make("Loose");
    loose->transform()->SetPosition(far + Vector3(1, 2, 3));
    BuildPlayer(far);
    Step();
    // The shift takes away the player's 600 and 500, so this object keeps just its offset from the
    // player's starting point.
    EXPECT_LT(Vector3::Distance(loose->transform()->position(), Vector3(1, 2, 3)), 1e-3f);
    EXPECT_LT(Vector3::Distance(pinned->transform()->position(), far), 1e-3f);
    Vector3 p = rig.player->transform()->position();
    // Only the horizontal distance is checked; the player's height is left out.
    EXPECT_LT(std::abs(p.x) + std::abs(p.z), 1e-3f);
    EXPECT_NEAR(CameraAt().x, p.x, 1e-4f);
    EXPECT_NEAR(CameraAt().z, p.z, 1e-4f);
}

TEST_F(CameraTest, RidingSomethingElseTightensTheFollow) {
    Ready();
    engine::GameObject* platform = Make("Platform");
    // A parent other than the usual one is what marks the player as riding something.
    rig.player->transform()->SetParent(platform->transform());
    float before = rig.kick->lerpSpeedAmt;
    ASSERT_NEAR(before, 0.075f, 1e-5f);
    Step(2);
    // The value falls by 0.02 a frame, from 0.075 to 0.035 after two, and then stops at 0.025
    // instead of running on to zero.
    EXPECT_NEAR(rig.kick->lerpSpeedAmt, 0.075f - 2 * 0.02f, 1e-4f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(rig.kick->lerpSpeedAmt, 0.025f);
}

TEST_F(CameraTest, BobCyclesPlayFootstepsExceptOnALadder) {
    Ready();
    auto* bob = rig.cameraRig->GetComponent<game::VerticalBob>();
    // A fast bob fits enough cycles into two seconds for the count to mean something.
    bob->bobbingSpeed = 20.0f;
    engine::AudioClip* step = engine::AudioClip::CreateSeconds("step", 0.05f);
    // With a single clip, footsteps can be told from other sounds by its name.
    rig.footsteps->dirtSteps = {step};
    engine::Input::InjectKey(engine::KeyCode::W, true);
    auto steps = [] {
        int n = 0;
        for (auto& s : engine::AudioSystem::Current().OneShots()) n += s.clip == "step";
        return n;
    };
    RunFor(2.0f);
    EXPECT_GT(steps(), 2);
    // Empties the record so the second count starts from zero. The W key is still held, so the
    // lack of steps comes from the flag and not from standing still.
    engine::AudioSystem::Current().ClearOneShots();
    rig.walker->noClimbingSfx = true;
    RunFor(2.0f);
    EXPECT_EQ(steps(), 0);
}

TEST_F(CameraTest, IdleBobBreathesHarderInWater) {
    Ready();
    auto* bob = rig.cameraRig->GetComponent<game::VerticalBob>();
    float low = 1e9f, high = -1e9f;
    rig.walker->swimming = true;
    // The run has to be long enough for the bob to reach both ends of its swing, since the
    // extremes are compared with 0.08 and -0.08.
    for (int i = 0; i < 300; ++i) {
        Step();
        low = std::min(low, bob->idleYBob);
        high = std::max(high, bob->idleYBob);
    }
    EXPECT_NEAR(high, 0.08f, 0.002f);
    EXPECT_NEAR(low, -0.08f, 0.002f);
}

TEST_F(CameraTest, AimSnapHoldsOnAnEnemyUntilTheRayLeavesIt) {
    Ready();
    // Placed six units along z from the camera at its own height, so the view ray meets it without
    // any turning.
    engine::GameObject* enemy = Box("Soldier", CameraAt() + Vector3(0, 0, 6), {1, 1, 1});
    enemy->tag = "Enemy";
    auto* snap = Make("SnapAimingObject")->AddComponent<game::AimingSnap>();
    snap->player = rig.player;
    snap->cameraObject = rig.cameraRig;
    snap->snapSensitivity = 1.5f;
    Step();
    EXPECT_TRUE(rig.look->isSnapping);
    EXPECT_EQ(rig.look->currentEnemy.Alive(), enemy);
    // While snapped, the look takes its sensitivity from the snap component; once the enemy is
    // gone it returns to 4.
    EXPECT_FLOAT_EQ(rig.look->sensitivityAmt, 1.5f);
    engine::Object::Destroy(enemy);
    Step(2);
    EXPECT_FALSE(rig.look->isSnapping);
    EXPECT_FLOAT_EQ(rig.look->sensitivityAmt, 4.0f);
}

}  // namespace
