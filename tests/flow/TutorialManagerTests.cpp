/*
 * Leads the tutorial through its lessons, from look over movement, pickup and shoot to finished,
 * and checks what ends each lesson and what the HUD shows then. The rig brings the player, weapon,
 * enemies and HUD; a test changes them and the saved flags first, then calls Start() and lets time
 * pass. Conditions are not met on the spot: the first check comes about 3 s after the start, and
 * hints need time to fade. A run also ends early when no enemy is left, on a skip, or when the
 * tutorial object is switched off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "flow/TutorialRig.h"
#include "game/core/Data.h"
#include "game/flow/TutorialObjContainer.h"
#include "game/flow/UIEndTutorialAnimation.h"

namespace {

using testing_support::TutorialCase;
using testing_support::TutorialRig;
using Stage = game::TutorialManager::TutorialStage;

// Gives the rig a suite name of its own for TEST_F. The table tests build a TutorialCase inside
// the loop instead, so that each case starts from a fresh rig.
class TutorialTest : public TutorialRig {};

TEST(TutorialTable, TheStartHidesTheHudPiecesTheLessonsBringBackAndRecordsTheRun) {
    struct Case {
        bool finishedBefore;
        const char* event;
    };
    for (const Case& c : {Case{false, "TutorialStarted"}, Case{true, "ReplayingTutorial"}}) {
        SCOPED_TRACE(c.event);
        TutorialCase rig;
        // The saved flag must be set before Start(), which picks the event by it.
        game::Data::FinishedTutorial(c.finishedBefore);
        rig.Start();
        EXPECT_EQ(rig.analytics.Names(), std::vector<std::string>{c.event});
        EXPECT_EQ(rig.tutorial->finished, c.finishedBefore);
        EXPECT_FALSE(rig.hud->cubePanel()->activeSelf());
        EXPECT_FALSE(rig.hud->pauseButtonGameObject()->activeSelf());
        EXPECT_FALSE(rig.crosshairs->gameObject()->activeSelf());
        EXPECT_FALSE(rig.stick->gameObject()->activeSelf());
        EXPECT_FALSE(rig.hud->firePanel()->activeSelf());
        EXPECT_FALSE(rig.levelPanel->activeSelf());
        EXPECT_FALSE(rig.enemyPanel->activeSelf());
        EXPECT_TRUE(rig.hud->gameObject()->activeSelf()) << "the labels' panels hide, not the HUD";
    }
}

TEST(TutorialTable, OnlyAClearTurnOfTheViewEndsTheLookLesson) {
    // The limits are strict: a yaw of 10 or a pitch of 1.5 is not enough, while 10.5 or 2 is. They
    // count separately, so 6 and 1.4 together do not end the lesson.
    struct Case {
        float yaw, pitch;
        bool looked;
    };
    // A small upward tilt reads back as 359: the raw angles differ by far more than 1.5.
    const Case cases[] = {{0, 0, false},   {10, 0, false}, {10.5f, 0, true}, {0, 1.5f, false},
                          {0, 2.0f, true}, {0, -1, true},  {6, 1.4f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "yaw " << c.yaw << " pitch " << c.pitch);
        TutorialCase rig;
        // The body turns only about the vertical; the saved pitch is the body's (0), which the
        // camera's pitch is measured against.
        rig.Turn(20.0f, 0.0f);
        rig.Start();
        // The view is turned only after the first 3 s, when the lesson has begun to compare it
        // with the saved angles.
        rig.RunFor(3.1f);
        rig.Turn(20.0f + c.yaw, c.pitch);
        // One second covers the next check and the 0.5 s fade of the hint, after which the
        // movement lesson opens.
        rig.RunFor(1.0f);
        EXPECT_EQ(rig.tutorial->LookTutorial.Alive()->bFadingOut, c.looked);
        EXPECT_EQ(rig.tutorial->stage, c.looked ? Stage::Movement : Stage::Look);
        if (c.looked) {
            EXPECT_FALSE(rig.tutorial->LookTutorial.Alive()->gameObject()->activeSelf());
            EXPECT_TRUE(rig.tutorial->MovementTutorial.Alive()->gameObject()->activeSelf());
            EXPECT_TRUE(rig.stick->gameObject()->activeSelf());
            EXPECT_EQ(rig.stickImage->color.g, 0.0f) << "the joystick shows in red";
        }
    }
}

TEST_F(TutorialTest, TheLookLessonWaitsForItsHintToFadeAway) {
    Start();
    RunFor(3.1f);
    Turn(45.0f, 0.0f);
    // One frame is enough to notice the turn and start the fade, but the stage moves on only when
    // the fade is over.
    Step();
    EXPECT_TRUE(tutorial->LookTutorial.Alive()->bFadingOut);
    EXPECT_EQ(tutorial->stage, Stage::Look);
    RunFor(0.25f);
    EXPECT_EQ(tutorial->stage, Stage::Look) << "half way through a 0.5 s fade";
    RunFor(0.4f);
    EXPECT_EQ(tutorial->stage, Stage::Movement);
}

TEST(TutorialTable, MovingMoreThanTheRootOfTenEndsTheMovementLesson) {
    struct Case {
        float distance;
        bool moved;
    };
    // (1, 0, 3) is exactly the root of ten away.
    for (const Case& c : {Case{3.0f, false}, Case{3.01f, true}}) {
        SCOPED_TRACE(c.distance);
        TutorialCase rig;
        rig.Start();
        rig.PassLook();
        ASSERT_EQ(rig.tutorial->stage, Stage::Movement);
        rig.RunFor(3.1f);
        // The offset has a fixed 1 along x, so 3 gives 1 + 9 = 10 for the square of the distance,
        // just not enough, and 3.01 gives 10.06. The start is read from originalpos because the
        // lesson measures from there.
        rig.player->transform()->SetPosition(rig.tutorial->originalpos + engine::Vector3(1, 0, c.distance));
        rig.RunFor(0.2f);
        EXPECT_EQ(rig.tutorial->stage, c.moved ? Stage::Pickup : Stage::Movement);
        EXPECT_EQ(rig.grabHint->activeSelf(), c.moved);
        if (c.moved) {
            EXPECT_EQ(rig.stickImage->color, engine::Color::white());
        }
    }
}

TEST_F(TutorialTest, AHintThatFadesWithinOneFrameDoesNotStallTheMovementLesson) {
    Start();
    PassLook();
    // At this speed the alpha falls from 1 to 0 within one frame, so the hint is switched off
    // before the lesson can see it half faded. The lesson must take the hidden hint as finished.
    tutorial->MovementTutorial.Alive()->FadeSpeed = 1000.0f;
    RunFor(3.1f);
    player->transform()->SetPosition(tutorial->originalpos + engine::Vector3(4, 0, 0));
    Step();
    EXPECT_FALSE(tutorial->MovementTutorial.Alive()->gameObject()->activeSelf()) << "gone in its first step";
    Step();
    EXPECT_EQ(tutorial->stage, Stage::Pickup);
}

TEST_F(TutorialTest, OnlyAFirearmInHandEndsThePickupLesson) {
    // The lesson tells weapons apart by the clip size: 1 counts as melee, 30 further down as a
    // firearm.
    weapon->bulletsPerClip = 1;  // a melee weapon
    Start();
    PassLook();
    RunFor(3.1f);
    player->transform()->SetPosition(tutorial->originalpos + engine::Vector3(4, 0, 0));
    RunFor(0.1f);
    ASSERT_EQ(tutorial->stage, Stage::Pickup);
    // The weapon has been in hand for longer than a 3 s wait, so it is the kind of weapon and not
    // the time that holds the lesson.
    RunFor(3.6f);
    EXPECT_EQ(tutorial->stage, Stage::Pickup);
    EXPECT_TRUE(gun->activeSelf());
    weapon->bulletsPerClip = 30;
    // The gun is destroyed in the steps below, so its end is read through this handle; the rig's
    // raw gun pointer must not be used after them.
    engine::Ref<engine::GameObject> lyingGun(gun);
    Step(2);
    EXPECT_EQ(tutorial->stage, Stage::Shoot);
    EXPECT_FALSE(lyingGun.Alive()) << "the gun lying in the scene is removed";
    EXPECT_FALSE(grabHint->activeSelf());
    EXPECT_TRUE(shootHint->activeSelf());
    EXPECT_TRUE(hud->firePanel()->activeSelf());
    EXPECT_TRUE(crosshairs->gameObject()->activeSelf());
    EXPECT_EQ(fireImage->color, engine::Color::red());
}

TEST_F(TutorialTest, AnEmptyEnemyListEndsTheTutorialAtTheFirstStep) {
    // The list is emptied before the start, so there is nothing to shoot from the beginning.
    tutorial->enemies.clear();
    Start();
    // 2.9 s and then 0.2 s enclose the first check at about 3 s: the stage is still Look before it
    // and Finished after it.
    RunFor(2.9f);
    EXPECT_EQ(tutorial->stage, Stage::Look);
    RunFor(0.2f);
    EXPECT_EQ(tutorial->stage, Stage::Finished);
    EXPECT_TRUE(endObject->activeSelf());
    EXPECT_TRUE(game::Data::FinishedTutorial());
    EXPECT_FALSE(tutorial->enter);
}

TEST_F(TutorialTest, EveryEnemyGoneInAnyWaySkipsTheRemainingLessons) {
    Start();
    // The first enemy goes the usual way, with its health at 0 before it is removed. The lesson
    // must count both ways of leaving as gone.
    enemies[0]->health = 0.0f;
    Kill(enemies[0]);
    Step();
    // The second one is removed with health left (a despawn, a fall out of the world).
    ASSERT_GT(enemies[1]->health, 0.0f);
    Kill(enemies[1]);
    // The player has neither looked nor moved, so the jump from Look to Finished comes from the
    // missing enemies alone.
    RunFor(3.1f);
    EXPECT_EQ(tutorial->stage, Stage::Finished);
    EXPECT_TRUE(endObject->activeSelf());
}

TEST_F(TutorialTest, AnEnemyStillThereHoldsTheShootLesson) {
    Start();
    PassLook();
    RunFor(3.1f);
    player->transform()->SetPosition(tutorial->originalpos + engine::Vector3(4, 0, 0));
    // This wait takes in the end of the movement lesson and the pickup lesson, which the rig's
    // weapon passes without a change.
    RunFor(3.2f);
    ASSERT_EQ(tutorial->stage, Stage::Shoot);
    Kill(enemies[0]);
    // 4 s is longer than the wait between checks, so the lesson has looked again and found the
    // second enemy.
    RunFor(4.0f);
    EXPECT_EQ(tutorial->stage, Stage::Shoot);
    Kill(enemies[1]);
    RunFor(3.1f);
    EXPECT_EQ(tutorial->stage, Stage::Finished);
    EXPECT_FALSE(shootHint->activeSelf());
    EXPECT_EQ(fireImage->color, engine::Color::white());
    EXPECT_TRUE(endObject->activeSelf());
}

TEST(TutorialTable, TheSkipButtonLeadsToTheMenuOnlyAfterAnUnfinishedEarlierRun) {
    struct Case {
        const char* name;
        bool replaying, finishedBefore;
        const char* destination;
    };
    // Menu needs both conditions, an earlier run and no finish. With either one missing the skip
    // leads to LevelSelect.
    const Case cases[] = {{"first run", false, false, "LevelSelect"},
                          {"after an unfinished run", true, false, "Menu"},
                          {"after a finished run", true, true, "LevelSelect"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialCase rig;
        game::Data::ReplayingTutorial(c.replaying);
        game::Data::FinishedTutorial(c.finishedBefore);
        rig.Start();
        rig.RunFor(1.0f);
        rig.info->SkipTutorial();  // the HUD's button, by name
        EXPECT_TRUE(rig.tutorial->skipped);
        EXPECT_EQ(rig.tutorial->stage, Stage::Finished);
        // Any end of a run, a skip included, marks later ones as replays, while the finished flag
        // keeps its old value.
        EXPECT_TRUE(game::Data::ReplayingTutorial());
        EXPECT_TRUE(rig.stick->gameObject()->activeSelf());
        EXPECT_TRUE(rig.hud->pauseButtonGameObject()->activeSelf());
        EXPECT_TRUE(rig.levelPanel->activeSelf());
        EXPECT_FALSE(rig.tutorial->LookTutorial.Alive()->gameObject()->activeSelf());
        // The scene goes with the load: watch the end animation through a handle.
        engine::Ref<engine::GameObject> end(rig.endObject);
        bool endShown = false;
        for (int i = 0; i < 25; ++i) {
            rig.Step();
            // The handle is asked anew in each frame because the object may be destroyed during
            // any of them. The flag gathers the answers, so even a single frame with the animation
            // on would fail the test.
            if (engine::GameObject* e = end.Alive()) endShown |= e->activeSelf();
        }
        EXPECT_EQ(rig.loads, std::vector<std::string>{c.destination});
        EXPECT_EQ(rig.analytics.Names().back(), "TutorialSkipped");
        EXPECT_FALSE(endShown) << "no end animation after a skip";
        EXPECT_EQ(game::Data::FinishedTutorial(), c.finishedBefore) << "a skip is not a finish";
    }
}

TEST(TutorialTable, TheEndAnimationFinishesTheRunAndLeadsToTheLevelSelect) {
    for (bool replaying : {false, true}) {
        SCOPED_TRACE(replaying);
        TutorialCase rig;
        game::Data::ReplayingTutorial(replaying);
        // Without enemies the tutorial finishes at its first check, which is the shortest way to
        // the end object.
        rig.tutorial->enemies.clear();
        auto* ending = rig.endObject->AddComponent<game::UIEndTutorialAnimation>();
        rig.Start();
        rig.RunFor(3.1f);
        ASSERT_TRUE(rig.endObject->activeSelf());
        // Called by hand in place of the end of the animation. It hides the object and records the
        // event at once, and the scene load follows in the frames after.
        ending->Ended();
        EXPECT_FALSE(rig.endObject->activeSelf());
        EXPECT_EQ(rig.analytics.Names().back(), "TutorialFinished");
        rig.RunFor(0.5f);
        EXPECT_EQ(rig.loads, std::vector<std::string>{"LevelSelect"});
        EXPECT_TRUE(game::Data::FinishedTutorial());
        EXPECT_TRUE(game::Data::ReplayingTutorial());
    }
}

TEST_F(TutorialTest, SwitchingTheTutorialOffEndsTheRunAndGivesTheHudBack) {
    Start();
    RunFor(1.0f);
    // The clean-up runs inside this call, as all that follows is read without another frame.
    tutorial->gameObject()->SetActive(false);
    EXPECT_TRUE(game::Data::ReplayingTutorial());
    EXPECT_TRUE(crosshairs->gameObject()->activeSelf());
    EXPECT_TRUE(hud->cubePanel()->activeSelf());
    EXPECT_TRUE(hud->firePanel()->activeSelf());
    EXPECT_TRUE(enemyPanel->activeSelf());
    EXPECT_EQ(tutorial->stage, Stage::Finished);
    EXPECT_EQ(analytics.Names(), std::vector<std::string>{"TutorialStarted"})
        << "no event for the scene ending";
}

TEST_F(TutorialTest, WithoutTheHudTheBackKeyStillEndsTheRun) {
    // The HUD has to be gone before Start(), so that the tutorial never gets hold of it; an
    // immediate destroy makes sure of that.
    engine::Object::DestroyImmediate(hud->gameObject());
    Start();
    RunFor(1.0f);
    tutorial->SkipWithBackButton();
    Step();
    EXPECT_EQ(tutorial->stage, Stage::Finished);
    EXPECT_TRUE(loads.empty()) << "the back key's handler loads the menu itself";
    EXPECT_TRUE(game::Data::ReplayingTutorial());
}

TEST_F(TutorialTest, TheHintFadeKeepsColoursAndHaltsWhileTimeIsStopped) {
    // The tutorial itself is not started here, so nothing but the direct calls below drives the
    // fader.
    Step();
    auto* fader = tutorial->LookTutorial.Alive();
    fader->FadeSpeed = 0.5f;
    engine::Text* text = fader->m_Texts[0].Alive();
    text->color = engine::Color(0.2f, 0.4f, 0.6f, 1.0f);
    fader->FadeOut();
    float first = text->color.a;
    EXPECT_LT(first, 1.0f) << "the first step runs at once";
    // 10 frames of 0.1 s at a speed of 0.5 take 0.5 off the alpha. The tolerance of 0.06 leaves
    // room for one frame's step of 0.05.
    Step(10, 0.1f);
    EXPECT_NEAR(text->color.a, first - 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(text->color.r, 0.2f);
    EXPECT_FLOAT_EQ(text->color.b, 0.6f);
    engine::Time::SetTimeScale(0.0f);
    float paused = text->color.a;
    // With a time scale of 0 these 2 s add nothing to the fade, and it goes on from the same alpha
    // once the scale is back at 1.
    Step(20, 0.1f);
    EXPECT_FLOAT_EQ(text->color.a, paused);
    engine::Time::SetTimeScale(1.0f);
    Step(20, 0.1f);
    EXPECT_FLOAT_EQ(text->color.a, 0.0f);
    EXPECT_FALSE(fader->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(TutorialTest, AnObjectSwitchSetsItsObjectAsItSaysAndSkipsAMissingOne) {
    engine::GameObject* target = Make("Target");
    // Off comes first because a new object is active: that way both passes change its state, and
    // neither can succeed by doing nothing.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        game::TutorialObjContainer entry{target, on};
        entry.Toggle();
        EXPECT_EQ(target->activeSelf(), on);
    }
    // An entry without an object must be passed over; reaching the end of the test without a crash
    // is the check.
    game::TutorialObjContainer nothing;
    nothing.Toggle();
}

}  // namespace
