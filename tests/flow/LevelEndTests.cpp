// The end of a mission level: the last enemy gone completes it once, writes the progress, keeps
// the best stars and decides the permanent weapon by the clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Locator.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "engine/video/VideoPlayer.h"
#include "game/flow/CinematicManager.h"
#include "game/flow/DynamicDifficultyManager.h"
#include "game/flow/EnemyCounter.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/IHandOverSave.h"
#include "game/flow/ILevelAnalytics.h"
#include "game/flow/ILevelEndHud.h"
#include "game/flow/PointSystemManager.h"
#include "game/flow/TimeManager.h"
#include "game/flow/UIManager.h"
#include "game/enemies/base/EnemyTypes.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineFixture.h"
#include "support/TempScenes.h"

namespace testing_support {

/// Stand-ins for the online layer's level recorder and hand-over save: count the level end's calls.
class FakeLevelRecorder : public engine::MonoBehaviour, public game::ILevelAnalytics {
    VANTREL_TYPE(FakeLevelRecorder, engine::MonoBehaviour)
    int finished = 0;
    void LevelFinished() override { ++finished; }
    // Offers itself to the game's interface on waking, which is how the level end reaches it
    // without knowing this class.
    void Awake() override { Offer(this); }
};

class FakeHandOver : public engine::MonoBehaviour, public game::IHandOverSave {
    VANTREL_TYPE(FakeHandOver, engine::MonoBehaviour)
    int levelSix = 0;
    void Level6Finished() override { ++levelSix; }
    void Awake() override { Offer(this); }
};

/// A HUD that holds only the level-complete canvas, kept across scenes as the interface root is.
class CanvasOnlyHud : public engine::MonoBehaviour, public game::ILevelEndHud {
    VANTREL_TYPE(CanvasOnlyHud, engine::MonoBehaviour)
    engine::Ref<engine::GameObject> canvas;
    // The null labels here mean the level end has to work with a HUD that lacks them; only the
    // canvas below can be seen to change.
    engine::Text* LevelText() override { return nullptr; }
    engine::Text* EnemyText() override { return nullptr; }
    engine::Text* LevelCompleteEnemyText() override { return nullptr; }
    engine::Text* LevelCompleteTimerText() override { return nullptr; }
    engine::Text* LevelCompletedInTimeText() override { return nullptr; }
    engine::Text* LevelCompleteWeaponText() override { return nullptr; }
    engine::GameObject* LevelCompleteCanvas() override { return canvas.Alive(); }
    void SetCongratsWeapon(int, bool) override {}
    void Awake() override { Offer(this); }
};

}  // namespace testing_support

namespace {

using engine::GameObject;
using game::TimeManager;

// Plays a level down to its end: Enter() builds the scene with one enemy, and KillTheLastEnemy()
// empties the container and gives the counter time to notice. Objects a test adds for the level
// itself go in after Enter(), because its scene load would remove them; those needed across loads
// must be marked to persist.
class LevelEndTest : public testing_support::EngineFixture {
protected:
    LevelEndTest() : scenes({"Level4", "LevelSniper", "Tutorial", "Level6"}) {
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        game::RegisterEnemyTypes(engine::TypeRegistry::Instance());
        engine::TypeRegistry::Instance().Register<testing_support::FakeLevelRecorder>();
        engine::TypeRegistry::Instance().Register<testing_support::FakeHandOver>();
        engine::TypeRegistry::Instance().Register<testing_support::CanvasOnlyHud>();
    }
    /// The level with its launch object, one enemy in the container and the counter.
    void Enter(const std::string& scene, int targetMinutes = 3, int targetSeconds = 0) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
        Make("Locator")->AddComponent<game::Locator>();
        GameObject* launch = Make("Launch");
        // Off while the target time and level slot are filled in, so both components wake with
        // their final values.
        launch->SetActive(false);
        difficulty = launch->AddComponent<game::DynamicDifficultyManager>();
        times = launch->AddComponent<TimeManager>();
        times->SetTimeToBeat(3, targetMinutes, targetSeconds);
        // Slots count from zero, so "Level4" uses slot 3; the target time above and the
        // "WeaponWon3" entry use the same number.
        times->m_LevelIndex = 3;
        launch->SetActive(true);
        auto* container = Make("Enemies")->AddComponent<game::EnemyManager>();
        enemy = Make("Enemy");
        // Being a child of the container is what makes this object count as a remaining enemy.
        enemy->transform()->SetParent(container->transform(), false);
        counter = Make("EnemyCounter")->AddComponent<game::EnemyCounter>();
        // Lets the counter start while the enemy is present; otherwise the level could look empty
        // from the beginning.
        Step(2);
    }
    void KillTheLastEnemy() {
        engine::Object::Destroy(enemy);
        // The frames let the destruction take effect and the counter see the empty container.
        Step(3);
    }

    testing_support::TempScenes scenes;
    game::DynamicDifficultyManager* difficulty = nullptr;
    TimeManager* times = nullptr;
    GameObject* enemy = nullptr;
    game::EnemyCounter* counter = nullptr;
};

TEST_F(LevelEndTest, TheLastEnemyCompletesTheLevelOnceAndUnlocksTheNext) {
    Enter("Level4");
    // The entry already reads 1 while the single enemy is still alive.
    EXPECT_EQ(engine::Prefs::GetInt("Killed"), 1);
    EXPECT_EQ(counter->levelLabel, "4");
    EXPECT_FALSE(counter->completed) << "an enemy is left";
    // This run is cleared on medium, so the stored 3 must survive a lesser result.
    engine::Prefs::SetInt("levelStars4", 3);  // cleared on hard before
    KillTheLastEnemy();
    ASSERT_TRUE(counter->completed);
    EXPECT_EQ(engine::Prefs::GetInt("levelUnlocked5"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("LastLevelPlayed"), 4);
    EXPECT_EQ(engine::Prefs::GetInt("levelStars4"), 3) << "stars never decrease";
    // The run starts at index 4, the middle of the medium ranges, and one clear makes it 5; a
    // second completion would make it 6.
    EXPECT_EQ(difficulty->m_DifficultyIndex, 5) << "the clear raised the medium range once";
    // The result screen is only scheduled at this point, so the level end can still be read before
    // it opens.
    EXPECT_TRUE(counter->IsInvoking("StartResultScreen"));

    // The completion work ran once: nothing is written again on later frames.
    engine::Prefs::SetInt("levelUnlocked5", 0);
    Step(10);
    EXPECT_EQ(engine::Prefs::GetInt("levelUnlocked5"), 0);
    EXPECT_EQ(difficulty->m_DifficultyIndex, 5);
}

TEST_F(LevelEndTest, TheLevelCompleteCanvasShowsFromTheEndUntilTheLevelGoes) {
    GameObject* holder = Make("HUD");
    // The canvas hangs under this holder and so survives the load, which lets its state be read
    // after the level has gone.
    engine::Object::DontDestroyOnLoad(holder);
    GameObject* canvas = Make("LevelComplete");
    canvas->transform()->SetParent(holder->transform(), false);
    // The canvas is set after the HUD has offered itself, which works because the getter reads the
    // field when it is called.
    holder->AddComponent<testing_support::CanvasOnlyHud>()->canvas = canvas;
    Enter("Level4");
    // The canvas was made active, so something in the level's start has to have switched it off.
    EXPECT_FALSE(canvas->activeSelf()) << "hidden during play";
    KillTheLastEnemy();
    EXPECT_TRUE(canvas->activeSelf()) << "the player reads the level's end";
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Tutorial"));
    Step();
    EXPECT_FALSE(canvas->activeSelf()) << "it leaves with the level, so the next scene does not show it";
}

TEST_F(LevelEndTest, TheCompletionTellsTheLevelsRecorderOnceAndTheHandOverOnlyAfterLevelSix) {
    struct Case {
        const char* scene;
        int handOvers;
    } cases[] = {{"Level4", 0}, {"Level6", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Enter(c.scene);
        auto* recorder = Make("LevelAnalytics")->AddComponent<testing_support::FakeLevelRecorder>();
        auto* save = Make("TransitionSave")->AddComponent<testing_support::FakeHandOver>();
        Step();
        EXPECT_EQ(recorder->finished, 0) << "nothing before the end";
        KillTheLastEnemy();
        // Ten further frames with the container empty, so a call repeated per frame would push the
        // counts above the expected ones.
        Step(10);
        EXPECT_EQ(recorder->finished, 1);
        EXPECT_EQ(save->levelSix, c.handOvers);
    }
}

TEST_F(LevelEndTest, LevelSixPlaysTheCinematicOverAHiddenHudAndTheResultStartsAtItsEnd) {
    engine::InstallVideo(*engine);
    // Created before the level so that it is already recording when the cinematic starts.
    testing_support::AnalyticsRecorder analytics;
    Enter("Level6");
    GameObject* root = Make("UI");
    // Off until the gameplay canvas is assigned, so the interface root wakes with it in place.
    root->SetActive(false);
    auto* ui = root->AddComponent<game::UIManager>();
    GameObject* hud = Make("GamePlay");
    ui->m_GamePlayCanvas = hud;
    root->SetActive(true);
    auto* score = Make("PointSystem")->AddComponent<game::PointSystemManager>();
    GameObject* cinematic = Make("Cinematic");
    // Stays off during play; completing the level switches it on through the counter's
    // cinematicCamera.
    cinematic->SetActive(false);
    auto* video = cinematic->AddComponent<engine::VideoPlayer>();
    // Leaves the start of the clip to the manager, so the player does not begin by itself when the
    // object is switched on.
    video->playOnAwake = false;
    auto* manager = cinematic->AddComponent<game::CinematicManager>();
    manager->videoPlayer = video;
    manager->clip = engine::VideoClip::Create("Transition", 2.0);
    // The two are linked both ways: the counter switches the cinematic on, and the manager needs
    // the counter to start the result when the clip ends.
    manager->enemyCounter = counter;
    counter->cinematicCamera = cinematic;
    Step();

    KillTheLastEnemy();
    EXPECT_TRUE(cinematic->activeSelf());
    EXPECT_FALSE(hud->activeSelf()) << "the video plays over a hidden HUD";
    EXPECT_FALSE(counter->IsInvoking("StartResultScreen")) << "the video's end starts the result";
    Step();  // the cinematic's first frame starts the clip
    EXPECT_TRUE(video->isPlaying());
    // The clip lasts 2 s: at about 1.5 s the result must still wait, and at about 2.5 s it must
    // have been triggered.
    RunFor(1.5f);
    EXPECT_FALSE(score->levelEndTriggered);
    RunFor(1.0f);
    EXPECT_TRUE(score->levelEndTriggered);
    EXPECT_FALSE(cinematic->activeSelf());
    std::vector<std::string> transition;
    for (const auto& name : analytics.Names())
        if (name.rfind("Transition_", 0) == 0) transition.push_back(name);
    // Comparing whole lists also fixes the order and shows that both events were sent exactly
    // once.
    EXPECT_EQ(transition, (std::vector<std::string>{"Transition_Cinematic_Started", "Transition_Cinematic_Ended"}));
}

TEST_F(LevelEndTest, ThePermanentWeaponIsWonOnlyStrictlyWithinTheTime) {
    // The level ends within the first second, so the time taken is 0:00: it beats 3:00 but only
    // equals 0:00, and equal is not enough. A weapon won earlier decides the text whatever the
    // clock says.
    struct Case {
        int minutes, seconds;
        bool wonBefore;
        const char* text;
    } cases[] = {
        {3, 0, false, "You now have the permanent weapon"},
        {0, 0, false, "TRY AGAIN to unlock the permanent weapon"},  // 0:00 taken equals the target
        {0, 0, true, "You already have the permanent weapon"},
        {3, 0, true, "You already have the permanent weapon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Written in both directions before the level is entered, so an entry left by an earlier
        // case cannot decide this one.
        engine::Prefs::SetInt("WeaponWon3", c.wonBefore ? 1 : 0);
        Enter("Level4", c.minutes, c.seconds);
        KillTheLastEnemy();
        EXPECT_EQ(counter->completeWeaponText, c.text);
        // The fixed ":0" gives two digits only for seconds below ten; the cases all use 0.
        EXPECT_EQ(counter->completeTimerText, "Mission time was: " + std::to_string(c.minutes) + ":0" +
                                                   std::to_string(c.seconds));
        EXPECT_EQ(counter->completedInTimeText, "You took: 0:00");
    }
}

TEST_F(LevelEndTest, WaveAndTutorialScenesNeverComplete) {
    for (const char* scene : {"LevelSniper", "Tutorial"}) {
        SCOPED_TRACE(scene);
        // Both scenes have the same single enemy and counter as a mission level, so the scene
        // itself is what keeps them from completing.
        Enter(scene);
        KillTheLastEnemy();
        EXPECT_FALSE(counter->completed);
    }
}

TEST_F(LevelEndTest, TimesFormatWithTwoDigitSecondsAndOutOfRangeSlotsReadNothing) {
    // No level is entered here; the static calls below read the values set on this instance.
    times = Make("Times")->AddComponent<TimeManager>();
    times->SetTimeToBeat(0, 3, 5);
    times->SetTimeToBeat(1, 4, 40);
    times->SetEnemies(1, 7);
    EXPECT_EQ(TimeManager::FormatTimeRequire(0), "3:05");
    EXPECT_EQ(TimeManager::FormatTimeRequire(1), "4:40");
    // Slot 12 is out of range and reads as zero minutes and seconds instead of failing; a negative
    // slot is treated the same way for enemies.
    EXPECT_EQ(TimeManager::FormatTimeRequire(12), "0:00");
    EXPECT_EQ(TimeManager::Enemies(1), 7);
    EXPECT_EQ(TimeManager::Enemies(-1), 0);
    // Starting at -1, a value no real time has, shows that a refused read leaves the caller's
    // minutes alone, so callers must check the returned flag.
    int m = -1, s = -1;
    EXPECT_FALSE(times->TimeToBeat(12, m, s));
    EXPECT_FALSE(times->SetTimeToBeat(12, 1, 1));
    times->SetWeaponWonID(12, game::WeaponID::Machete);  // logged, ignored
    EXPECT_EQ(m, -1);
}

}  // namespace
