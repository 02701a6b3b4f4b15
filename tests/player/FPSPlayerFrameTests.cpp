/*
 * Runs a complete player rig through real engine frames and checks what one frame's input and
 * timers do to the time scale, aim, HUD, scene and level clock. A test builds its world, injects
 * keys or sets fields, and then has to advance the engine with Step or RunFor before it reads a
 * result. FrameTest supplies the settled player; ClockTest adds target times, which go into the
 * scene before the player is built, so its tests lay out the level themselves instead of calling
 * Ready. Table-driven tests that need a fresh rig restart the engine for each case.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeaponSettings.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponPickupC17.h"
#include "player/PlayerRig.h"
#include "support/TempScenes.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Time;
using engine::Vector3;

/// Counts the use messages an object receives.
class UseRecorder : public engine::MonoBehaviour {
    VANTREL_TYPE(UseRecorder, engine::MonoBehaviour)
    int pickUps = 0, activations = 0;
    void PickUpItem() { ++pickUps; }
    void ActivateObject() { ++activations; }
    // Binds the message names to the counters, so a message sent by name to the object ends up in
    // pickUps or activations.
    static void Describe(engine::TypeBuilder<UseRecorder>& t) {
        t.Message("PickUpItem", &UseRecorder::PickUpItem)
            .Message("ActivateObject", &UseRecorder::ActivateObject);
    }
};

// Fixture for tests that start from a player already standing in a named scene.
class FrameTest : public testing_support::PlayerFixture {
protected:
    // The recorder has to be a registered type before a test adds it to an object.
    FrameTest() { engine::TypeRegistry::Instance().Register<UseRecorder>(); }
    // The scene is made active first, then filled. The floor is 1 thick and centred at -0.5, so
    // its top is at y = 0, right where the player is placed. Settle lets the start-of-level work
    // finish, so a test doesn't mix it up with its own effects.
    void Ready(const std::string& scene = "Level1") {
        engine->SetActiveScene(engine->CreateScene(scene));
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        BuildPlayer({0, 0, 0});
        Settle();
    }
    // Both events are queued with no frame between them, so the next Step has to cope with a press
    // and a release together.
    void Tap(KeyCode key) {
        Input::InjectKey(key, true);
        Input::InjectKey(key, false);
    }
    game::FPSPlayer& Player() { return *rig.fps; }
};

TEST_F(FrameTest, PauseSavesTheScaleAndBulletTimeWaitsWhilePaused) {
    Ready();
    // Set directly rather than through the key, so the test covers just the scale that follows
    // from the flag.
    Player().bulletTimeActive = true;
    Step();
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.15f);
    Tap(KeyCode::P);
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // Bullet time is still on and would ask for 0.15; five more frames show that it doesn't
    // overwrite the pause's 0.
    Step(5);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    Tap(KeyCode::P);
    Step();
    // Unpausing brings back the saved 0.15 and not the normal 1.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.15f);
}

TEST_F(FrameTest, OutOfBulletTimeTheScaleEasesBackToOne) {
    Ready();
    struct Case {
        // The scale before and after a single step. Close to 1 it snaps (0.96 to 1), above 1 it
        // drops straight back (1.5 to 1), and further below it eases: 0.5 gains 3 * 0.02 * 0.5 =
        // 0.03 and ends at 0.53.
        float scale, next;
    } cases[] = {{0.96f, 1.0f}, {1.5f, 1.0f}, {0.5f, 0.5f + 3.0f * 0.02f * 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Time::SetTimeScale(c.scale);
        Step();
        EXPECT_NEAR(Time::timeScale(), c.next, 1e-5f);
    }
}

TEST_F(FrameTest, AKillDuringBulletTimeEndsItHalfAScaledSecondLater) {
    Ready();
    Tap(KeyCode::T);  // bullet time on
    Step();
    ASSERT_TRUE(Player().bulletTimeActive);
    Player().SlowMo();
    RunFor(3.0f);  // 0.45 s of scaled time
    EXPECT_TRUE(Player().bulletTimeActive);
    // Another 0.5 s at scale 0.15 adds 0.075 s, which makes 0.525 s of scaled time and passes the
    // half second.
    RunFor(0.5f);
    EXPECT_FALSE(Player().bulletTimeActive);
}

TEST_F(FrameTest, ZoomModeDecidesWhatReleasingTheAimDoes) {
    using Mode = game::Ironsights::zoomType;
    struct Case {
        Mode mode;
        float hold;
        // Whether the aim stays up after the button is released. In mode both, a short press of
        // 0.3 s latches the zoom like a toggle, while 0.5 s counts as a hold and ends with the
        // release.
        bool zoomed;
    } cases[] = {{Mode::both, 0.3f, true},
                 {Mode::both, 0.5f, false},
                 {Mode::toggle, 0.5f, true},
                 {Mode::hold, 0.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " held " << c.hold);
        RestartEngine();
        Ready();
        rig.sights->zoomMode = c.mode;
        Input::InjectMouseButton(1, true);
        RunFor(c.hold);
        // In all modes the zoom is on while the button is down; without this check a zoom that
        // never began would pass the cases that expect false.
        ASSERT_TRUE(Player().zoomed);
        Input::InjectMouseButton(1, false);
        RunFor(0.1f);
        EXPECT_EQ(Player().zoomed, c.zoomed);
    }
}

TEST_F(FrameTest, AWeaponThatCannotAimNeverZooms) {
    Ready();
    rig.weapon->canZoom = false;
    Input::InjectMouseButton(1, true);
    RunFor(0.2f);
    EXPECT_FALSE(Player().zoomed);
}

TEST_F(FrameTest, UsingSendsBothMessagesOncePerPress) {
    Ready();
    engine::GameObject* lever =
        Box("Lever", rig.camera->transform()->position() + Vector3(0, 0, 1.5f), {0.5f, 0.5f, 0.5f});
    // The tag and a place 1.5 in front of the camera make the lever something the player can use.
    lever->tag = "Usable";
    auto* recorder = lever->AddComponent<UseRecorder>();
    Step(2);
    EXPECT_TRUE(rig.hud->tapIcon->gameObject()->activeSelf());
    EXPECT_FALSE(rig.hud->crosshairs->activeSelf());
    EXPECT_EQ(rig.hud->tapIcon->sprite.Alive(), rig.hud->tap.Alive());

    Input::InjectKey(KeyCode::X, true);
    // The key stays down for many frames, yet each message arrives once: a use belongs to the
    // press, not to the time held.
    RunFor(0.5f);
    EXPECT_EQ(recorder->pickUps, 1);
    EXPECT_EQ(recorder->activations, 1);
    Input::InjectKey(KeyCode::X, false);
    // Frames with the key up are needed here, so that the tap below counts as a new press.
    Step(2);
    Tap(KeyCode::X);
    Step(3);
    EXPECT_EQ(recorder->pickUps, 2);

    engine::Object::Destroy(lever);
    // With the target gone the HUD has to swap back by itself: icon off, crosshairs on.
    Step(2);
    EXPECT_FALSE(rig.hud->tapIcon->gameObject()->activeSelf());
    EXPECT_TRUE(rig.hud->crosshairs->activeSelf());
}

TEST_F(FrameTest, AFullInventoryShowsTheSwapSpriteForANewWeapon) {
    Ready();
    auto* settings = new game::PlayerWeaponSettings();  // owned by the test
    std::unique_ptr<game::PlayerWeaponSettings> keep(settings);
    engine::GameObject* shotgun = Make("ShotgunTemplate");
    shotgun->AddComponent<game::Weapon>()->id = game::WeaponID::Shotgun;
    // The settings list is where the pickup's weapon ID finds its match, so the template carries
    // the same Shotgun ID as the pickup below.
    settings->weapons = {shotgun};
    rig.weapons->settings = settings;
    // Three of three slots taken means the inventory is full, so taking a new weapon would be a
    // swap.
    rig.weapons->maxWeapons = rig.weapons->totalWeapons = 3;

    engine::GameObject* pickup =
        Box("ShotgunPickup", rig.camera->transform()->position() + Vector3(0, 0, 1.5f), {0.5f, 0.5f, 0.5f});
    pickup->tag = "Usable";
    pickup->AddComponent<game::WeaponPickupC17>()->weaponID = game::WeaponID::Shotgun;
    Step(2);
    EXPECT_EQ(rig.hud->tapIcon->sprite.Alive(), rig.hud->swap.Alive());
    rig.weapons->totalWeapons = 2;  // room left
    Step(2);
    EXPECT_EQ(rig.hud->tapIcon->sprite.Alive(), rig.hud->tap.Alive());
    // keep deletes the settings when the test body ends, but the rig lives on until the fixture is
    // torn down, so the pointer must be cleared first.
    rig.weapons->settings = nullptr;
}

TEST_F(FrameTest, AHeldRestartStartsOneFadeAndStopsTheChildren) {
    Ready();
    engine::GameObject* fadeTemplate = Make("Fade");
    fadeTemplate->AddComponent<testing_support::FakeLevelFade>();
    Player().levelLoadFadeObj = fadeTemplate;
    // The camera rig stands in for the children that a restart has to stop; the look script being
    // disabled at the end is the evidence.
    Player().children = {rig.cameraRig};
    Input::InjectKey(KeyCode::Backspace, true);
    // Backspace is still down long after the restart has begun, and the fade count must stay at
    // one all the same.
    RunFor(0.5f);
    EXPECT_TRUE(Player().restarting);
    EXPECT_EQ(testing_support::FakeLevelFade::fades, 1);
    EXPECT_FALSE(rig.look->enabled());
}

TEST_F(FrameTest, ARestartWithoutAFadeReloadsTheLevelAtOnce) {
    // Read before TempScenes is created, because the copy below needs the real asset folder as its
    // source.
    std::string realAssets = engine::Files::DataPath();
    // Level1 is the one scene listed here, which is why the Sandbox case below cannot be reloaded.
    testing_support::TempScenes scenes({"Level1"});
    std::filesystem::copy_file(realAssets + "/resources/InputSettings.json",
                               scenes.path() + "/resources/InputSettings.json");
    struct Case {
        const char* what;
        const char* scene;
        bool fadeWithoutFade;
        bool reloads;
        // Errors the restart itself logs. A missing or useless fade costs one; Sandbox expects a
        // second because its reload fails as well.
        int errors;
    } cases[] = {{"no fade template", "Level1", false, true, 1},
                 {"a template without a fade", "Level1", true, true, 1},
                 {"a level that cannot be reloaded", "Sandbox", false, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        Ready(c.scene);
        if (c.fadeWithoutFade) Player().levelLoadFadeObj = Make("NotAFade");
        // A Ref turns false once its object is destroyed, which tells a reloaded level from one
        // that merely kept running.
        engine::Ref<engine::GameObject> player = rig.player;
        log->Clear();
        Input::InjectKey(KeyCode::Backspace, true);
        RunFor(0.5f);
        Input::InjectKey(KeyCode::Backspace, false);
        Step();
        // Only the restart's own errors count: the rig's weapon holder reports its own set-up.
        int restartErrors = 0;
        // rfind with position 0 can match at the start of the text and nowhere else, so this is a
        // prefix test.
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error && e.text.rfind("FPSPlayer:", 0) == 0) ++restartErrors;
        EXPECT_EQ(restartErrors, c.errors);
        // After a reload the rig's objects belong to the old level, so this branch reads the Ref,
        // the scene manager and a static count, and stays away from Player().
        if (c.reloads) {
            EXPECT_FALSE(player) << "the level was loaded afresh";
            EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.scene);
            EXPECT_EQ(testing_support::FakeLevelFade::fades, 0);
        } else {
            // Has to be fatal, since Player() on the next line dereferences the rig.
            ASSERT_TRUE(player);
            EXPECT_FALSE(Player().restarting) << "the player keeps control";
        }
    }
}

// Adds the level's target times and reads the timer text as the HUD shows it.
class ClockTest : public FrameTest {
protected:
    // Call this before BuildPlayer, as the tests here do. The slot indexes both arrays directly,
    // so it must lie within their size.
    testing_support::FakeLevelTimes* Targets(int slot, int minutes, int seconds) {
        auto* times = Make("TimeManager")->AddComponent<testing_support::FakeLevelTimes>();
        times->minutes[static_cast<size_t>(slot)] = minutes;
        times->seconds[static_cast<size_t>(slot)] = seconds;
        return times;
    }
    std::string Timer() const { return rig.hud->timerText->text; }
};

TEST_F(ClockTest, TheLevelsSlotComesFromTheSceneName) {
    struct Case {
        const char* scene;
        // The zero-based index into the target times: Level3 uses slot 2. Sniper1 expects 5
        // because that is the value levelIndex is given below.
        int slot;
    } cases[] = {{"Level3", 2}, {"LevelExt-2", 7}, {"Sniper1", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        RestartEngine();
        engine->SetActiveScene(engine->CreateScene(c.scene));
        auto* times = Targets(c.slot, 4, 40);
        times->levelIndex = 5;  // left alone when the name tells nothing
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        BuildPlayer({0, 0, 0});
        Step();
        EXPECT_EQ(times->levelIndex, c.slot);
        // Just over one second, so the clock ticks once: 4:40 becomes 4:39, while GetSeconds
        // counts upwards and reads 1.
        RunFor(1.05f);
        EXPECT_EQ(Timer(), "4:39");
        EXPECT_EQ(Player().CountingDownMinutes(), 4);
        EXPECT_EQ(Player().GetSeconds(), 1);
    }
}

TEST_F(ClockTest, TheCountdownStopsAtZeroAndTurnsRed) {
    engine->SetActiveScene(engine->CreateScene("Level1"));
    Targets(0, 0, 2);
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    BuildPlayer({0, 0, 0});
    // Stops at the first step on which the elapsed count reaches the value, so text and colour are
    // read right after that tick.
    auto tick = [&](int seconds) { return RunUntil([&] { return Player().GetSeconds() == seconds; }, 1.5f); };
    ASSERT_TRUE(tick(1));
    EXPECT_EQ(Timer(), "0:01");
    ASSERT_TRUE(tick(2));
    EXPECT_EQ(Timer(), "0:00");
    // Reaching 0:00 is not yet being late: the text stays white for this tick and turns red on the
    // next, without going below zero.
    EXPECT_EQ(rig.hud->timerText->color, engine::Color::white());
    ASSERT_TRUE(tick(3));
    EXPECT_EQ(Timer(), "0:00");
    EXPECT_EQ(rig.hud->timerText->color, engine::Color::red());
}

TEST_F(ClockTest, NoTargetsOrTheTutorialMeansNoClock) {
    for (const char* scene : {"Level2", "Tutorial"}) {
        SCOPED_TRACE(scene);
        RestartEngine();
        engine->SetActiveScene(engine->CreateScene(scene));
        // The tutorial gets a valid target of 3:00 on purpose, so the scene name alone must keep
        // its clock off. Level2 has no targets at all.
        if (std::string(scene) == "Tutorial") Targets(0, 3, 0);
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        BuildPlayer({0, 0, 0});
        RunFor(2.0f);
        EXPECT_EQ(Player().GetSeconds(), 0);
        EXPECT_EQ(Player().CountingDownMinutes(), 0);
        EXPECT_EQ(Timer(), "");
    }
}

TEST_F(ClockTest, StopClockEndsTheClockTheShieldAndBulletTime) {
    engine->SetActiveScene(engine->CreateScene("Level4"));
    // Level4 reads slot 3, here 2:00.
    Targets(3, 2, 0);
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    BuildPlayer({0, 0, 0});
    RunFor(1.5f);
    Player().setInvencibilityTimer(5);
    Player().bulletTimeActive = true;
    Player().StopClock();
    std::string stoppedAt = Timer();
    // Twice as long as the 5 s shield, so a countdown that was still running would have added more
    // shield texts than the first one.
    RunFor(10.0f);
    EXPECT_EQ(Timer(), stoppedAt);
    EXPECT_FALSE(Player().bulletTimeActive);
    EXPECT_EQ(rig.hud->shieldTexts.size(), 1u);
}

}  // namespace
