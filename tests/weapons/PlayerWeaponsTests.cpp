// The weapon holder: what it creates at level start, the timed switch, the cyclic and direct
// choices, dropping a weapon and the weapon sound while time is stopped.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/core/Data.h"
#include "platform/touch/TouchControls.h"
#include "weapons/WeaponRig.h"

namespace {

using engine::GameObject;

using game::WeaponID;

// Every test here sets up its weapon templates, then calls Arm(), and only then reads rig.weapons.
// The tests add the empty hand first, so it sits at index 0 and the weapons follow in the order
// they were added.
class PlayerWeaponsTest : public testing_support::WeaponFixture {
protected:
    /// Unarmed, a droppable Machete and Shotgun owned by flag, and a Sniper not owned.
    void OwnedMacheteAndShotgun() {
        Unarmed();
        Template("Machete", WeaponID::Machete, [](game::Weapon& w) { w.meleeSwingDelay = 0.5f; });
        Template("Shotgun", WeaponID::Shotgun);
        Template("Sniper", WeaponID::Sniper);
        // The flags have to be set before Arm(), because the owned weapons are picked at level
        // start. The Sniper gets no flag, so a count of 3 also shows that it was left out.
        game::Data::WeaponUnlocked(WeaponID::Machete, true);
        game::Data::WeaponUnlocked(WeaponID::Shotgun, true);
    }
    // Takes a position in the carried list, not a WeaponID; the holder's other index operator
    // takes the ID. Valid only after Arm() and for an index below Count().
    game::Weapon* At(int index) { return (*rig.weapons)[index]; }
};

TEST_F(PlayerWeaponsTest, TheLevelStartsWithTheOwnedWeaponsAndTheEmptyHand) {
    OwnedMacheteAndShotgun();
    // Neither gun has a template in this test, so the bank is cleared by name and not because the
    // weapon is carried.
    engine::Prefs::SetInt("AK47", 5);
    engine::Prefs::SetInt("Glock", 7);
    Arm();
    // An assertion that stops the test, since At(1) and At(2) would otherwise read past the end of
    // a shorter list.
    ASSERT_EQ(rig.weapons->Count(), 3);
    EXPECT_EQ(At(1)->gameObject()->name, "Machete");
    EXPECT_EQ(At(2)->gameObject()->name, "Shotgun");
    EXPECT_EQ(rig.weapons->maxWeapons, 12);
    Step();
    // Two against a Count() of 3: the empty hand fills a slot but is not counted as a weapon.
    EXPECT_EQ(rig.weapons->totalWeapons, 2);
    EXPECT_EQ(rig.weapons->currentWeaponID, WeaponID::Unarmed);
    EXPECT_EQ(Active(), At(0));
    EXPECT_EQ(ActiveCount(), 1);
    // Banks of the weapons on the level-start list are cleared; the others carry over.
    EXPECT_EQ(engine::Prefs::GetInt("AK47"), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Glock"), 7);
}

TEST_F(PlayerWeaponsTest, TheTutorialGivesOnlyTheEmptyHandAndKeepsTheBanks) {
    // The scene must be active before Arm(), because the level start runs there and its result
    // depends on the scene.
    engine->SetActiveScene(engine->CreateScene("Tutorial"));
    OwnedMacheteAndShotgun();
    // The same bank that an ordinary level start sets to 0, so a surviving 5 shows that the
    // clearing was skipped.
    engine::Prefs::SetInt("AK47", 5);
    Arm();
    EXPECT_EQ(rig.weapons->Count(), 1);
    EXPECT_EQ(At(0)->id, WeaponID::Unarmed);
    EXPECT_EQ(engine::Prefs::GetInt("AK47"), 5);
}

// With four carried the indices run from 0 to 3 and choice 3 lands on the last. With three the
// highest index is 2, so the choice has no target and the empty hand at 0 is in use.
TEST_F(PlayerWeaponsTest, ANumberChoosesAnIndexThatExists) {
    struct Case {
        int carried;
        int expected;
    } cases[] = {{4, 3}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carried);
        RestartEngine();
        // Without this the second pass would carry the weapons of the first as well, and index 3
        // would exist in both.
        templates.clear();
        Unarmed();
        // Starts at 1 because the empty hand already takes one place: for four carried it adds the
        // IDs 2, 3 and 4.
        for (int i = 1; i < c.carried; ++i) Rifle(static_cast<WeaponID>(i + 1));
        Arm();
        PastStart();
        rig.input->selectWeap3Press = true;  // kept while the on-screen buttons show
        // Longer than the 0.2 s a timed switch takes, so a choice that was accepted has reached
        // the hand.
        RunFor(0.5f);
        EXPECT_EQ(rig.weapons->CurrentWeaponIndex(), c.expected);
        rig.input->selectWeap3Press = false;
    }
}

TEST_F(PlayerWeaponsTest, EarlySwitchesAreInstantLaterOnesWaitAndBlockInput) {
    Unarmed();
    Rifle(WeaponID::M4);
    Rifle(WeaponID::MP5);
    Arm();
    Step();
    rig.weapons->SelectWeapon(WeaponID::M4);
    EXPECT_EQ(rig.weapons->currentWeaponID, WeaponID::M4);  // within the first 2 s: at once

    PastStart();
    float start = engine::Time::time();
    rig.weapons->SelectWeapon(WeaponID::MP5);
    // Still the old weapon right after the call: the request is only scheduled.
    EXPECT_EQ(rig.weapons->currentWeaponID, WeaponID::M4);
    ASSERT_TRUE(RunUntil([&] { return rig.weapons->currentWeaponID == WeaponID::MP5; }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - start, 0.2f, 0.03f);
    EXPECT_TRUE(rig.weapons->switching);
    // The press is held and not pulsed, so it takes effect on the first frame the flag is down.
    // That is at about 0.87 s, and the new switch adds its own 0.2 s, giving 1.07 s from the
    // start.
    rig.input->selectWeap1Press = true;  // ignored while the switch flag is up
    ASSERT_TRUE(RunUntil([&] { return rig.weapons->currentWeaponID == WeaponID::M4; }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - start, 0.87f + 0.2f, 0.05f);
    rig.input->selectWeap1Press = false;
}

TEST_F(PlayerWeaponsTest, ASecondSwitchReplacesTheFirstAndOneWeaponIsOut) {
    Unarmed();
    Rifle(WeaponID::M4);
    Rifle(WeaponID::MP5);
    Rifle(WeaponID::AK47);
    Arm();
    PastStart();
    rig.weapons->SelectWeapon(WeaponID::M4);
    // Two frames keep the first switch pending when the second request arrives. If both ran to
    // their end, M4 could come up after MP5 or two weapons could be active.
    Step(2);
    rig.weapons->SelectWeapon(WeaponID::MP5);
    RunFor(1.0f);
    EXPECT_EQ(rig.weapons->currentWeaponID, WeaponID::MP5);
    EXPECT_EQ(Active()->id, WeaponID::MP5);
    EXPECT_EQ(ActiveCount(), 1);
    // The player and the recoil hold their own references to the weapon, and these have to follow
    // the switch too.
    EXPECT_EQ(rig.fps->WeaponBehaviorComponent.Alive(), Active());
    EXPECT_EQ(rig.kick->gun.Alive(), Active()->gameObject());
}

TEST_F(PlayerWeaponsTest, CyclicSwitchesWrapAndStepOverDroppedWeapons) {
    Unarmed();
    Rifle(WeaponID::M4);
    Rifle(WeaponID::MP5);
    Rifle(WeaponID::AK47);
    Arm();
    Step();
    // Only one frame has passed since Arm(), so this and the following switches are instant and
    // need no waiting.
    rig.weapons->SelectWeapon(3);
    rig.weapons->SwitchToNext();
    EXPECT_EQ(rig.weapons->CurrentWeaponIndex(), 0);
    rig.weapons->SwitchToPrevious();
    EXPECT_EQ(rig.weapons->CurrentWeaponIndex(), 3);
    // Index 1 now counts as dropped. From 3 the two forward steps give 0 and then 2, and one step
    // back from 2 gives 0, passing over 1 both ways.
    At(1)->unlocked = false;
    rig.weapons->SwitchToNext();
    rig.weapons->SwitchToNext();
    EXPECT_EQ(rig.weapons->CurrentWeaponIndex(), 2);
    rig.weapons->SwitchToPrevious();
    EXPECT_EQ(rig.weapons->CurrentWeaponIndex(), 0);
}

TEST_F(PlayerWeaponsTest, ADropThrowsThePickupHarderWalkingForward) {
    // Standing still gives 4, walking forward doubles it to 8 and walking back halves it to 2.
    // Death halves the result again: 8 becomes 4 and 4 becomes 2.
    struct Case {
        float forward;
        bool dead;
        float impulse;
    } cases[] = {{1, false, 8}, {0, false, 4}, {-1, false, 2}, {1, true, 4}, {0, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward << (c.dead ? " dead" : ""));
        RestartEngine();
        templates.clear();
        Unarmed();
        GameObject* pickup = Make("M4 Pickup");
        pickup->transform()->SetPosition({0, -50, 0});
        auto* body = pickup->AddComponent<engine::Rigidbody>();
        // With no gravity and a mass of 1, the speed after the throw equals the impulse in the
        // table.
        body->SetUseGravity(false);
        body->SetMass(1.0f);
        pickup->AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
        pickup->layer = 2;
        Rifle(WeaponID::M4)->weaponDropObj = pickup;
        Arm();
        PastStart();
        Take(WeaponID::M4);
        rig.weapons->deadDropped = c.dead;
        rig.walker->inputY = c.forward;
        rig.weapons->DropWeapon(WeaponID::M4);
        auto thrown = engine::FindObjectsOfType<engine::Rigidbody>();
        engine::Rigidbody* flying = nullptr;
        // The source pickup has a body as well, so the thrown copy is told apart by its clone
        // name.
        for (auto* b : thrown)
            if (b->gameObject()->name.find("M4 Pickup(Clone)") == 0) flying = b;
        ASSERT_NE(flying, nullptr);
        // The physics has to run one frame before the impulse shows up as velocity.
        Step();
        engine::Vector3 ahead = rig.player->transform()->forward();
        EXPECT_NEAR(engine::Vector3::Dot(flying->velocity(), ahead), c.impulse, 0.05f);
    }
}

TEST_F(PlayerWeaponsTest, ADropAlwaysBringsUpAnotherWeapon) {
    // A Machete that can't be dropped is the backup. It comes up only with enough health and
    // before death; otherwise the empty hand does.
    struct Case {
        const char* name;
        bool macheteDroppable;
        float health;
        bool dead;
        WeaponID expected;
    } cases[] = {
        {"backup weapon", false, 50, false, WeaponID::Machete},
        {"too hurt for the backup", false, 1, false, WeaponID::Unarmed},
        {"after death", false, 50, true, WeaponID::Unarmed},
        {"other counted weapons left", true, 50, false, WeaponID::Shotgun},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        templates.clear();
        Unarmed();
        Template("Machete", WeaponID::Machete, [&](game::Weapon& w) {
            w.meleeSwingDelay = 0.5f;
            w.startedWeapon = true;
            w.droppable = c.macheteDroppable;
        });
        Rifle(WeaponID::M4);
        Rifle(WeaponID::Shotgun);
        Arm();
        PastStart();
        rig.weapons->DropWeapon(WeaponID::Shotgun);  // not in hand: nothing comes up
        Step();
        Take(WeaponID::M4);
        rig.fps->hitPoints = c.health;
        rig.weapons->deadDropped = c.dead;
        // The last case gives the Shotgun back by hand so that a counted weapon remains. In the
        // others M4 must be the only counted one, which also shows that the undroppable Machete is
        // not in the total.
        if (c.macheteDroppable) {
            (*rig.weapons)[WeaponID::Shotgun]->unlocked = true;
        } else {
            ASSERT_EQ(rig.weapons->totalWeapons, 1);
        }
        rig.weapons->DropWeapon(WeaponID::M4);
        RunFor(0.5f);
        EXPECT_EQ(rig.weapons->currentWeaponID, c.expected);
        EXPECT_FALSE((*rig.weapons)[WeaponID::M4]->gameObject()->activeSelf());
        EXPECT_EQ(ActiveCount(), 1);
    }
}

TEST_F(PlayerWeaponsTest, TheDropIntentDropsTheWeaponInHand) {
    Unarmed();
    Rifle(WeaponID::M4);
    Rifle(WeaponID::MP5);
    Arm();
    PastStart();
    Take(WeaponID::M4);
    // Down, one frame, up makes a single press; a button left down could drop the next weapon as
    // well.
    platform::TouchControls::SetButtonDown("Drop Weapon");
    Step();
    platform::TouchControls::SetButtonUp("Drop Weapon");
    RunFor(0.5f);
    EXPECT_FALSE((*rig.weapons)[WeaponID::M4]->unlocked);
    EXPECT_EQ(rig.weapons->currentWeaponID, WeaponID::MP5);
    EXPECT_EQ(rig.weapons->totalWeapons, 1);
}

TEST_F(PlayerWeaponsTest, StoppedTimePausesTheWeaponSound) {
    Unarmed();
    Arm();
    Step();
    auto sources = rig.weapons->gameObject()->GetComponents<engine::AudioSource>();
    // The loop goes on the second source, so both must exist before index 1 is used.
    ASSERT_EQ(sources.size(), 2u);
    // Ten seconds outlast the test's few frames, so a source that is not playing was paused or
    // stopped and did not run out.
    sources[1]->clip = engine::AudioClip::CreateSeconds("Loop", 10.0f);
    sources[1]->Play();
    engine::Time::SetTimeScale(0.0f);
    Step();
    EXPECT_TRUE(sources[1]->isPaused());
    engine::Time::SetTimeScale(1.0f);
    Step();
    EXPECT_FALSE(sources[1]->isPaused());
    EXPECT_TRUE(sources[1]->isPlaying());
}

}  // namespace
