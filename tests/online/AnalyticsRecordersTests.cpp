/*
 * Plays scene changes, level runs and watched videos against the analytics components and compares
 * the events that reach the recorder. Scenes are created by name, since the name decides which
 * entry events are sent and which play-time counter runs. Levels report when their object is
 * destroyed, and video counts are split between a manager's own session and a total kept in the
 * prefs. Tests that loop clear the recorder at the start of a round, so a round sees its own
 * events alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/BrannicAnalyticsIntegration.h"
#include "game/online/LevelAnalytics.h"
#include "game/online/ServiceTypes.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineFixture.h"

namespace {

using Names = std::vector<std::string>;

class BrannicAnalyticsTest : public testing_support::EngineFixture {
protected:
    BrannicAnalyticsTest() { game::RegisterServiceTypes(engine::TypeRegistry::Instance()); }
    /// A scene of that name made active, with a level recorder numbered `level` when above 0.
    engine::Scene& Enter(const std::string& name, int level = 0) {
        engine::Scene& scene = engine->CreateScene(name);
        engine->SetActiveScene(scene);
        // The number is separate from the scene's name: LevelExt-2 with recorder 8 yields both
        // Level2Started and level8_Started.
        if (level > 0) Make("LevelAnalytics")->AddComponent<game::LevelAnalytics>()->levelNumber = level;
        return scene;
    }
    testing_support::AnalyticsRecorder recorder;
};

TEST_F(BrannicAnalyticsTest, EachSceneLoadSendsItsEntryEventsOnce) {
    auto* integration = Make("Analytics")->AddComponent<game::BrannicAnalyticsIntegration>();
    Step();
    EXPECT_EQ(recorder.Names(), (Names{"EnteredMainMenu"}));
    struct Case {
        const char* scene;
        int level;
        engine::LoadSceneMode mode;
        Names events;
    };
    // Rows depend on their order, because the integration remembers what it has sent: the first
    // LevelSelect row sends an event, the later one sends none, and the closing Menu row is silent
    // too.
    const Case cases[] = {
        {"Menu", 0, engine::LoadSceneMode::Single, {"EnteredMainMenu"}},
        {"LevelSelect", 0, engine::LoadSceneMode::Single, {"LevelSelect"}},
        {"Level3",
         3,
         engine::LoadSceneMode::Single,
         {"Level3Started", "Enterednormalmode", "level3_Started"}},
        // The score overlay over the level is no new level.
        {"UIPointSystem", 0, engine::LoadSceneMode::Additive, {}},
        {"Level3", 3, engine::LoadSceneMode::Additive, {}},
        // Back on the map: no level-start event is repeated.
        {"LevelSelect", 0, engine::LoadSceneMode::Single, {}},
        {"LevelSelect1", 0, engine::LoadSceneMode::Single, {}},
        {"LevelExt-2",
         8,
         engine::LoadSceneMode::Single,
         {"Level2Started", "Enterednormalmode", "level8_Started"}},
        {"SniperMode", 13, engine::LoadSceneMode::Single, {"EnteredSurvivalmode", "level13_Started"}},
        {"Menu", 0, engine::LoadSceneMode::Single, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        recorder.events.clear();
        // The load callback is called by hand, which lets a row choose the mode: Level3 loaded as
        // Single starts a level, the same name as Additive sends nothing.
        integration->OnSceneLoaded(Enter(c.scene, c.level), c.mode);
        EXPECT_EQ(recorder.Names(), c.events);
    }
}

TEST_F(BrannicAnalyticsTest, OnlyLevelScenesCountAsPlayTime) {
    auto* integration = Make("Analytics")->AddComponent<game::BrannicAnalyticsIntegration>();
    // The integration has to outlive the scene it was made in, or its counters would stop at the
    // first change.
    engine::Object::DontDestroyOnLoad(integration->gameObject());
    for (const char* scene : {"Menu", "LevelSelect", "LevelSelect1", "Level1", "SniperMode"}) {
        Enter(scene);
        Step(50);  // one second
    }
    // One second is spent in each of five scenes, and Level1 alone feeds this counter. Had the two
    // LevelSelect scenes matched on their Level prefix, it would read about 3.
    EXPECT_NEAR(integration->levelNormalTime, 1.0f, 0.05f);
    EXPECT_NEAR(integration->levelSniperTime, 1.0f, 0.05f);
}

TEST_F(BrannicAnalyticsTest, ALevelLeftUnfinishedReportsItselfAndAFinishedOneDoesNot) {
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished);
        recorder.events.clear();
        Enter("Level2");
        auto* level = Make("LevelAnalytics")->AddComponent<game::LevelAnalytics>();
        level->levelName = "Level2";
        level->levelNumber = 2;
        level->CountDeathAd();
        Step(25);
        if (finished) {
            level->isLevelfinished = true;
            level->LevelEnded();
            level->SendAnalytics();
        }
        engine::Object::Destroy(level->gameObject());
        Step();
        // Both runs send Level2_Played when the object is destroyed. The finished run has already
        // sent level2_Ended, hence two events against one.
        ASSERT_EQ(recorder.events.size(), finished ? 2u : 1u);
        if (finished) {
            EXPECT_EQ(recorder.events[0].name, "level2_Ended");
            EXPECT_EQ(recorder.events[0].parameters.at("Death_Level2").AsInt(), 1);
            EXPECT_EQ(level->deathAdsLevel, 0);
        }
        const auto& played = recorder.events.back();
        EXPECT_EQ(played.name, "Level2_Played");
        EXPECT_EQ(played.parameters.at("isLevelFinished").AsString(), finished ? "True" : "False");
        // Still one in the finished run, although the ended event has already carried the same
        // death.
        EXPECT_EQ(played.parameters.at("NumberOfDeaths").AsInt(), 1);
        EXPECT_NEAR(played.parameters.at("LevelTime").AsFloat(), 0.5f, 0.05f);
    }
}

TEST_F(BrannicAnalyticsTest, VideoTotalsSurviveRunsAndSessionCountsDoNot) {
    // Two videos in the first run and one in the second: the stored total reaches 3, while the
    // second manager's session count starts over and ends at 1.
    int sessions[] = {2, 1};
    for (int run = 0; run < 2; ++run) {
        auto* manager = Make("AnalyticsManager")->AddComponent<game::AnalyticsManager>();
        Step();
        for (int i = 0; i < sessions[run]; ++i) {
            manager->IncrementPowerUpWatches();
            manager->SendOffPowerUpVideos();
        }
        EXPECT_EQ(manager->m_PowerUpVideosWatchedSession, sessions[run]);
        // Destroying the manager and stepping a frame ends the session; the next round's manager
        // has nothing but the prefs to continue from.
        engine::Object::Destroy(manager->gameObject());
        Step();
    }
    EXPECT_EQ(engine::Prefs::GetInt("PVWTotal"), 3);
    ASSERT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(recorder.events.back().name, "PowerUpVideoWatched");
    EXPECT_EQ(recorder.events.back().parameters.at("Total").AsInt(), 3);
    EXPECT_EQ(recorder.events.back().parameters.at("Session").AsInt(), 1);
}

}  // namespace
