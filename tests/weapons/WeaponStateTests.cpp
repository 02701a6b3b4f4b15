// The weapon's ammunition, the two reload kinds with their cancellation, the fire modes, the fire
// gate's readiness and the HUD's ammunition.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "weapons/WeaponRig.h"

namespace {

using engine::Input;
using engine::KeyCode;
using game::WeaponID;

// The fixture puts an armed player into a small level and drives it by simulated input and time,
// then reads the weapon's counters, the sights' reloading flag and the HUD. Templates have to be
// collected before Arm, because it hands the list to the holder and then wakes it. PastStart and
// Take follow, so that a test begins with the weapon out and the switch finished. Tests that loop
// over cases restart the engine and clear the templates first, or Arm would pass on the previous
// case's entries as well.
class WeaponStateTest : public testing_support::WeaponFixture {
protected:
    /// Unarmed and one weapon set up by `setup`, in hand and ready.
    game::Weapon* Armed(const std::function<void(game::Weapon&)>& setup, bool keyboard = false) {
        Unarmed();
        Template("Gun", WeaponID::M4, [&](game::Weapon& w) {
            w.startedWeapon = true;
            // Runs after Template has filled the clip, so a setup that shrinks bulletsPerClip must
            // also set bulletsLeft and bulletsToReload itself.
            if (setup) setup(w);
        });
        Arm(keyboard);
        PastStart();
        return Take(WeaponID::M4);
    }
    float Now() const { return engine::Time::time(); }
    // Starts the routine directly instead of through the button. The name is also the one
    // RunningRoutines is asked for when a test checks that the reload has ended.
    void Reload(game::Weapon* w) { w->StartRoutineByName("Reload"); }
};

TEST_F(WeaponStateTest, AMagazineReloadTakesItsTimeAndFillsFromTheReserve) {
    struct Case {
        int reserve;
        int clipAfter, reserveAfter;
    } cases[] = {{10, 13, 0}, {100, 30, 73}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reserve);
        RestartEngine();
        templates.clear();
        game::Weapon* w = Armed([&](game::Weapon& g) {
            g.bulletsLeft = 3;
            g.ammo = c.reserve;
        });
        float start = Now();
        TapReload();
        // The start has to be seen first: before the tap is noticed the flag is still false, and
        // the next wait would end at once.
        ASSERT_TRUE(RunUntil([&] { return rig.sights->reloading; }, 0.5f));
        ASSERT_TRUE(RunUntil([&] { return !rig.sights->reloading; }, 3.0f));
        EXPECT_NEAR(Now() - start, w->reloadTime, 0.05f);
        EXPECT_EQ(w->bulletsLeft, c.clipAfter);
        EXPECT_EQ(w->ammo, c.reserveAfter);
    }
}

TEST_F(WeaponStateTest, ShellByShellLoadsTheFirstShellAtOnceAndLocksAfterTheLast) {
    game::Weapon* w = Armed([](game::Weapon& g) {
        g.bulletsPerClip = 6;
        // One round per step makes this a shell reload: 4 becomes 5 in the starting call and 6
        // after one reloadTime.
        g.bulletsToReload = 1;
        g.bulletsLeft = 4;
        g.ammo = 20;
    });
    Reload(w);
    EXPECT_EQ(w->bulletsLeft, 5);  // inside the call that started it
    EXPECT_TRUE(rig.sights->reloading);
    RunFor(w->reloadTime - 0.1f);
    EXPECT_EQ(w->bulletsLeft, 5);
    // Together with the wait before, this ends 0.05 s past one reloadTime, just after the second
    // shell is due.
    RunFor(0.15f);
    EXPECT_EQ(w->bulletsLeft, 6);
    EXPECT_FALSE(rig.sights->reloading);
    EXPECT_TRUE(w->lastReload);
    // No shot during the last-shell lock.
    HoldFire(true);
    RunFor(1.0f);
    EXPECT_EQ(w->bulletsLeft, 6);
    // Fire has now been held for 1.4 s in all, so the lock must end between 1.0 and 1.4 s. The
    // number of shots by then is left open.
    RunFor(0.4f);
    EXPECT_LT(w->bulletsLeft, 6);
    HoldFire(false);
}

TEST_F(WeaponStateTest, HoldingFireCancelsAShellReloadOnceTwoStepsAreIn) {
    game::Weapon* w = Armed([](game::Weapon& g) {
        g.bulletsPerClip = 6;
        g.bulletsToReload = 1;
        // Starting from 1, the first shell gives 2 and the second, one reloadTime later, gives 3.
        // The clip holds 6, so the reload is still under way when fire is pressed.
        g.bulletsLeft = 1;
        g.ammo = 20;
    });
    Reload(w);
    RunFor(w->reloadTime + 0.1f);
    ASSERT_EQ(w->bulletsLeft, 3);
    ASSERT_TRUE(rig.sights->reloading);
    HoldFire(true);
    Step(2);
    EXPECT_FALSE(rig.sights->reloading);
    // The flag alone could be cleared while the routine went on loading shells, so the routine
    // itself must be gone too.
    EXPECT_EQ(w->RunningRoutines("Reload"), 0);
    HoldFire(false);
}

TEST_F(WeaponStateTest, SprintingCutsAMagazineReloadShortOrCompletesItPastHalfway) {
    struct Case {
        float sprintAfter;
        // The delays must fall on either side of half the reloadTime, which holds while that is
        // between 0.6 and 2.4 s. The early sprint keeps the 3 rounds, the late one gives the full
        // 30.
        int clipAfter;
    } cases[] = {{0.3f, 3}, {1.2f, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprintAfter);
        RestartEngine();
        templates.clear();
        // Keyboard control is switched on for this weapon because the sprint is made with injected
        // W and LeftShift keys.
        game::Weapon* w = Armed(
            [](game::Weapon& g) {
                g.bulletsLeft = 3;
                g.ammo = 100;
            },
            true);
        Reload(w);
        ASSERT_TRUE(rig.sights->reloading);
        RunFor(c.sprintAfter);
        Input::InjectKey(KeyCode::W, true);
        Input::InjectKey(KeyCode::LeftShift, true);
        ASSERT_TRUE(RunUntil([&] { return !rig.sights->reloading; }, 1.0f));
        EXPECT_EQ(w->RunningRoutines("Reload"), 0);
        EXPECT_EQ(w->bulletsLeft, c.clipAfter);
        Input::InjectKey(KeyCode::W, false);
        Input::InjectKey(KeyCode::LeftShift, false);
        RunFor(2.0f);
        EXPECT_EQ(w->bulletsLeft, c.clipAfter);  // nothing completes later
    }
}

TEST_F(WeaponStateTest, EachFireModeFiresItsOwnNumberOfShots) {
    struct Case {
        const char* name;
        bool semi, burst;
        int shots;
    } cases[] = {{"semi-automatic", true, false, 1}, {"burst", false, true, 3}, {"automatic", false, false, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        templates.clear();
        game::Weapon* w = Armed([&](game::Weapon& g) {
            g.semiAuto = c.semi;
            g.burstFire = c.burst;
            g._values.fireRate = 0.1f;
        });
        HoldFire(true);
        // At 0.1 s per shot, automatic fire shoots at about 0, 0.1 and so on up to 0.9 s, which is
        // 10 shots. Stopping at 0.95 s keeps clear of an eleventh at 1.0 s.
        RunFor(1.0f - 0.05f);
        HoldFire(false);
        // A step with the button up is needed for the next press to count as a new one.
        Step();
        EXPECT_EQ(30 - w->bulletsLeft, c.shots);
        // A new press fires again.
        int before = w->bulletsLeft;
        HoldFire(true);
        Step(2);
        HoldFire(false);
        Step();
        // The count is taken a few steps after the press, so even the burst weapon shows one round
        // here.
        EXPECT_EQ(before - w->bulletsLeft, 1);
    }
}

TEST_F(WeaponStateTest, TheKeyFFiresLikeTheFireIntent) {
    game::Weapon* w = Armed([](game::Weapon& g) { g.semiAuto = true; }, true);
    Input::InjectKey(KeyCode::F, true);
    Step(3);
    Input::InjectKey(KeyCode::F, false);
    Step();
    // The key is down for three steps, but a semi-automatic weapon fires once per press: 30 - 1 =
    // 29.
    EXPECT_EQ(w->bulletsLeft, 29);
}

TEST_F(WeaponStateTest, TheFireModeButtonCyclesSelectableWeaponsWithAClick) {
    game::Weapon* w = Armed([](game::Weapon& g) {
        g.fireModeSelectable = true;
        g.burstAndAuto = true;
        g.semiAuto = true;
        g.noammoSnd = engine::AudioClip::CreateSeconds("Click", 0.1f);
    });
    // The semi flag is looked at first, and automatic is the state with both flags off.
    auto mode = [&] { return w->semiAuto ? "semi" : w->burstFire ? "burst" : "auto"; };
    const char* expected[] = {"burst", "auto", "semi"};
    for (const char* next : expected) {
        rig.input->fireModePress = true;  // read by the weapon's physics step before the input's frame
        Step();
        // The test lowers the flag itself and steps once, so that each turn of the loop is a
        // separate press.
        rig.input->fireModePress = false;
        Step();
        EXPECT_STREQ(mode(), next);
    }
    // Without selectable modes a press must leave the weapon in semi, where the loop ended.
    w->fireModeSelectable = false;
    w->burstState = true;
    rig.input->fireModePress = true;
    Step();
    rig.input->fireModePress = false;
    EXPECT_STREQ(mode(), "semi");
    EXPECT_FALSE(w->burstState);
}

TEST_F(WeaponStateTest, AnEmptyWeaponIsRefilledOnlyWithTheInternet) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        RestartEngine();
        templates.clear();
        Unarmed();
        Template("Gun", WeaponID::M4, [](game::Weapon& g) {
            g.startedWeapon = true;
            g.bulletsLeft = 0;
            g.ammo = 0;
        });
        Arm();
        // The probe starts online, so it is turned off before time runs. Otherwise the refill
        // could come before the 0/0 text and the empty bar are checked.
        probe->online = false;
        PastStart();
        game::Weapon* w = Take(WeaponID::M4);
        EXPECT_EQ(rig.hud->ammoText->text, "AMMO: 0/0");
        EXPECT_FLOAT_EQ(rig.hud->ammoBar->value(), 0.0f);
        EXPECT_FALSE(earn->gameObject()->activeSelf());
        probe->online = online;
        Step();
        // The fake button sets the reserve to bulletsPerClip, hence 30, and exactly one reward may
        // be given.
        EXPECT_EQ(w->ammo, online ? 30 : 0);
        EXPECT_EQ(earn->rewards, online ? 1 : 0);
    }
}

TEST_F(WeaponStateTest, TheEmptyHandIsNeverRefilled) {
    Unarmed();
    Arm();
    PastStart();
    // The hand has no rounds and no reserve and the probe is online, so only its being unarmed
    // keeps the count at 0.
    EXPECT_EQ(earn->rewards, 0);
}

TEST_F(WeaponStateTest, BankedRoundsJoinTheReserveOnceWithOrWithoutAttachments) {
    // The Glock's bank is not cleared at level start.
    engine::Prefs::SetInt("Glock", 12);
    Unarmed();
    Template("Glock", WeaponID::Glock, [](game::Weapon& g) {
        g.startedWeapon = true;
        g.ammo = 2000;
        g.attachmentManager.attachment.clear();
    });
    Arm();
    PastStart();
    game::Weapon* w = Take(WeaponID::Glock);
    // The reserve of 2000 is cut to 999 before the bank is added, giving 1011. Adding first and
    // cutting afterwards would lose the 12 rounds.
    EXPECT_EQ(w->ammo, 999 + 12);
    // The bank is emptied once paid out, or the next level start would add it again.
    EXPECT_EQ(engine::Prefs::GetInt("Glock"), 0);
}

TEST_F(WeaponStateTest, AfterASwitchTheWeaponWaitsItsReadyTime) {
    Unarmed();
    Rifle(WeaponID::M4);
    Arm();
    PastStart();
    rig.weapons->SelectWeapon(WeaponID::M4);
    ASSERT_TRUE(RunUntil([&] { return rig.weapons->currentWeaponID == WeaponID::M4; }, 1.0f));
    game::Weapon* w = Active();
    float ready = w->startTime;
    // The switch flag alone blocks for 0.87 s; the readiness wait starts when the weapon comes out.
    HoldFire(true);
    ASSERT_TRUE(RunUntil([&] { return w->bulletsLeft < 30; }, 2.0f));
    HoldFire(false);
    // One frame of slack is allowed, since a shot can only fall on a frame.
    EXPECT_GE(w->shootStartTime + engine::Time::deltaTime(), ready + w->readyTime);
    EXPECT_GE(Now() - ready, 0.6f);
}

TEST_F(WeaponStateTest, ADeadPlayerNeitherReloadsNorFires) {
    game::Weapon* w = Armed([](game::Weapon& g) {
        g.bulletsLeft = 0;
        g.ammo = 30;
    });
    // This is the living half of the test: an empty clip with rounds in reserve reloads without a
    // tap.
    ASSERT_TRUE(RunUntil([&] { return rig.sights->reloading; }, 0.5f));  // automatic reload
    RunFor(2.0f);
    w->bulletsLeft = 0;
    rig.fps->hitPoints = 0.0f;
    RunFor(2.5f);
    EXPECT_EQ(w->bulletsLeft, 0);
    // With rounds in the clip, a missing shot cannot be put down to an empty weapon.
    w->bulletsLeft = 5;
    HoldFire(true);
    RunFor(0.5f);
    HoldFire(false);
    EXPECT_EQ(w->bulletsLeft, 5);
}

}  // namespace
