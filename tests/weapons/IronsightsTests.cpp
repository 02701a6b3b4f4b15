// The iron sights: which weapons take the aim pose and its field of view, the hold after a switch,
// the kick-back after a shot, a weapon without bob, and the gun sway's lag.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "game/player/FPSPlayer.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/GunSway.h"
#include "game/weapons/Ironsights.h"
#include "weapons/WeaponRig.h"

namespace {

using engine::GameObject;
using game::WeaponID;

class IronsightsTest : public testing_support::WeaponFixture {
protected:
    // Templates are added between Unarmed() and Arm(). The callback runs after the defaults are
    // set, so a test can override any of them.
    void Build(const std::function<void(game::Weapon&)>& rifle = {}) {
        Unarmed();
        Template("Rifle", WeaponID::M4, [&](game::Weapon& w) {
            w.startedWeapon = true;
            w._values.fov = 40.0f;
            w.weaponZoomPosition = {0.0f, -0.05f, 0.2f};
            w.weaponNormalPosition = {0.1f, -0.1f, 0.3f};
            if (rifle) rifle(w);
        });
        Template("Machete", WeaponID::Machete, [](game::Weapon& w) {
            w.startedWeapon = true;
            w.meleeSwingDelay = 0.3f;
            // The machete has the same aim value as the rifle, so a view that stays at 75 shows
            // that a melee weapon's value is ignored.
            w._values.fov = 40.0f;
        });
        Arm();
        PastStart();
    }
    float Fov() const { return rig.camera->fieldOfView; }
    void Zoom(bool on) { rig.fps->zoomed = on; }
};

TEST_F(IronsightsTest, OnlyAGunTakesTheAimPoseItsFieldOfViewAndItsSound) {
    Build();
    struct Case {
        WeaponID id;
        float fov;
        bool sound;
    } cases[] = {{WeaponID::M4, 40.0f, true}, {WeaponID::Machete, 75.0f, false}, {WeaponID::Unarmed, 75.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumToName(c.id)));
        Take(c.id);
        // The player's own zoom logic clears the flag for weapons that cannot zoom; hold it here.
        for (int i = 0; i < 60; ++i) {
            Zoom(true);
            Step();
        }
        EXPECT_NEAR(Fov(), c.fov, 0.5f);
        // The flag is true while the zoom sound is ready and false once it has played; lowering
        // the weapon makes it ready again.
        EXPECT_EQ(rig.sights->zoomSfxState, !c.sound);
        Zoom(false);
        RunFor(1.0f);
        EXPECT_NEAR(Fov(), 75.0f, 0.5f);
        EXPECT_TRUE(rig.sights->zoomSfxState);
    }
}

TEST_F(IronsightsTest, TheHipPoseHoldsUntilTheSwitchAndTheReadyTimeHavePassed) {
    Build([](game::Weapon& w) { w.readyTime = 0.6f; });
    Take(WeaponID::Machete);
    rig.weapons->SelectWeapon(WeaponID::M4);
    ASSERT_TRUE(RunUntil([&] { return Active()->id == WeaponID::M4; }, 2.0f));
    // A point in time, not a length: a switch at 10.0 with a ready time of 0.6 gives 10.6.
    float ready = rig.weapons->switchTime + Active()->readyTime;
    // Stops one step short, so the frame that crosses the limit is not held to the hip pose.
    while (engine::Time::time() + 0.02f < ready) {
        Zoom(true);
        Step();
        // nextFov is the target and not the eased value, so a change of pose shows in it at once.
        ASSERT_EQ(rig.sights->nextFov, 75.0f) << "at " << engine::Time::time();
    }
    // The predicate also renews the zoom flag, which the player's logic may clear. Its result is
    // not needed, as the check below decides.
    RunUntil(
        [&] {
            Zoom(true);
            return engine::Time::time() > ready + 0.05f;
        },
        1.0f);
    EXPECT_EQ(rig.sights->nextFov, 40.0f);
}

TEST_F(IronsightsTest, AShotKicksTheWeaponBackForATenthOfASecond) {
    Build([](game::Weapon& w) { w.semiAuto = true; });
    game::Weapon* w = Take(WeaponID::M4);
    // The button is held for a single step, and the start time checked below confirms that a shot
    // was fired.
    HoldFire(true);
    Step();
    HoldFire(false);
    ASSERT_GT(w->shootStartTime, 0.0f);
    Step();
    // zPosRecNext is the target and jumps; zPosRec follows it smoothly, so it is still negative
    // after the target is back at 0.
    EXPECT_EQ(rig.sights->zPosRecNext, w->kickBackAmtUnzoom);
    RunFor(0.12f);
    EXPECT_EQ(rig.sights->zPosRecNext, 0.0f);
    EXPECT_LT(rig.sights->zPosRec, 0.0f) << "the weapon slides back smoothly";
    RunFor(2.0f);
    EXPECT_NEAR(rig.sights->zPosRec, 0.0f, 1e-3f);
}

TEST_F(IronsightsTest, AWeaponWithoutBobStaysFinite) {
    // Dividing by a zero amount would give infinity or not-a-number, which would then spread into
    // the weapon's position.
    Build([](game::Weapon& w) { w.walkBobAmountX = w.walkBobAmountY = w.sprintBobAmountX = w.sprintBobAmountY = 0.0f; });
    game::Weapon* w = Take(WeaponID::M4);
    RunFor(1.0f);
    engine::Vector3 p = w->transform()->localPosition();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(std::isfinite(rig.sights->nextPosX) && std::isfinite(rig.sights->nextPosY));
}

TEST_F(IronsightsTest, TheGunSwayLagsBehindTheTurnAndFeedsTheSights) {
    Build();
    Take(WeaponID::M4);
    GameObject* holderRoot = Make("Sway");
    auto* sway = holderRoot->AddComponent<game::GunSway>();
    sway->cameraObj = rig.cameraRig;
    sway->playerObj = rig.player;
    sway->dampSpeed = 0.2f;
    // Lets the sway settle on the current view first, so the 30 degrees below arrive as one sudden
    // turn.
    Step();
    rig.look->rotationX = 30.0f;
    Step();
    EXPECT_LT(rig.sights->side, 0.0f) << "a turn to the right pushes the weapon left";
    EXPECT_GE(rig.sights->side, -sway->swingAmt);
    // Once the sway has caught up with the view, the offset dies away and the holder itself is
    // turned by about 30 degrees.
    RunFor(2.0f);
    EXPECT_NEAR(rig.sights->side, 0.0f, 1e-4f);
    EXPECT_NEAR(holderRoot->transform()->localEulerAngles().y, 30.0f, 1.0f);
}

}  // namespace
