// The wave mode on a small yard built in code: the waves' order and labels, when a wave may end,
// one spawner at a time, enemies of every family counted, the special shot, the drops, the HUD
// layout, the level events and the broken-data guards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Finds.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Graphic.h"
#include "game/core/CoreTypes.h"
#include "game/core/Locator.h"
#include "game/enemies/base/BaseEnemy.h"
#include "game/enemies/base/EnemyTypes.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/flow/ABTest_HordeModeManager.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/IWaveAnalytics.h"
#include "game/flow/UIGamePlay.h"
#include "game/flow/UIInformationManager.h"
#include "game/player/PlayerTypes.h"
#include "game/weapons/IHordeMode.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using game::ABTest_HordeModeManager;

/// Records the wave events the mode sends to the level's recorder.
class WaveRecorder : public engine::MonoBehaviour, public game::IWaveAnalytics {
    VANTREL_TYPE(WaveRecorder, engine::MonoBehaviour)

public:
    // Wave numbers in the events count from 1 while currentWave counts from 0, so "started 1"
    // belongs to currentWave 0.
    void WaveStarted(int wave) override { events.push_back("started " + std::to_string(wave)); }
    void WaveEnded(int wave) override { events.push_back("ended " + std::to_string(wave)); }
    void SetWavesReached(int waves) override { reached = waves; }
    void WavesFinished() override { events.push_back("finished"); }
    static void Describe(engine::TypeBuilder<WaveRecorder>&) {}

    std::vector<std::string> events;
    // Starts at 1, so the 2 expected after the first wave has to come from a SetWavesReached call.
    int reached = 1;

private:
    // The recorder offers itself as it wakes, so a test adds it before Begin(); added after the
    // first wave had started, it would miss "started 1".
    void Awake() override { IWaveAnalytics::Offer(this); }
};

// A test calls Build(), which leaves the manager switched off, then changes the manager's fields,
// then calls Begin() and drives frames with RunUntil() or RunKilling(). A test that loops over a
// table calls RestartEngine() before each Build(), since Build() adds its objects to whatever the
// engine already holds.
class HordeModeTest : public testing_support::EngineFixture {
protected:
    // The member initialiser just names the prefab. Its object and BaseEnemy component are added
    // after the registrations, so the registry knows the type by then.
    HordeModeTest() : dummy("WaveDummy") {
        auto& registry = engine::TypeRegistry::Instance();
        game::RegisterCoreTypes(registry);
        game::RegisterPlayerTypes(registry);
        game::RegisterFlowTypes(registry);
        game::RegisterEnemyTypes(registry);
        registry.Register<WaveRecorder>();
        // The lightest enemy: a navigation-mesh enemy's data holder and nothing that moves.
        dummy.CreateObject("WaveDummy")->AddComponent<game::BaseEnemy>();
    }

    /// A fresh engine for the next case of a table.
    void RestartEngine() {
        // reset() comes first so the old engine is gone before the new one is built; assigning
        // alone would build the second while the first still lives. container, panel, radar and
        // mode point into the old engine until Build() sets them again, while dummy, a fixture
        // member, is carried over.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        // The same seed starts each case on the same random sequence, whatever its place in the
        // table.
        engine::Random::InitState(1);
        texts.clear();
        // Errors are counted per case, so entries of an earlier case must not remain.
        log->Clear();
    }
    /// The locator, the enemy container, one spawn and one drop point, the wave texts and a
    /// manager with every wave spawning `total` dummies `rate` seconds apart. Not started yet.
    ABTest_HordeModeManager* Build(float rate = 0.5f, int total = 1) {
        Make("Locator")->AddComponent<game::Locator>();
        container = Make("Enemies")->AddComponent<game::EnemyManager>();
        GameObject* canvas = Make("WaveCanvas");
        panel = Make("horde_wave_panel");
        panel->transform()->SetParent(canvas->transform(), false);
        panel->SetActive(false);
        for (const char* name : {"wave_number_text", "wave_timer_text", "end_wave_text", "enemy_counter_text"}) {
            GameObject* g = Make(name);
            g->transform()->SetParent(panel->transform(), false);
            texts[name] = g->AddComponent<engine::Text>();
        }
        radar = Make("radar_panel");
        GameObject* manager = Make("HordeMode");
        // Switched off before the component is added, so the mode does not wake until Begin() and
        // then finds the fields set below, with any changes the test made in between.
        manager->SetActive(false);
        mode = manager->AddComponent<ABTest_HordeModeManager>();
        mode->enemyManagerObject = container->gameObject();
        mode->spawnPoints = {Make("SpawnPoint")->transform()};
        GameObject* drop = Make("DropPoint");
        drop->transform()->SetPosition({10, 0, 0});
        mode->objectsSpawnPoints = {drop->transform()};
        mode->wavesSpawnRate.assign(10, rate);
        mode->wavesNumberOfTotalEnemies.assign(10, total);
        mode->timeToWaitBetweenWaves = 0.5f;
        // Build() gives the mode no health pack and no weapons. The drop test supplies both and
        // cuts this 100 s to 0.25 s.
        mode->objectSpawnRate = 100.0f;
        for (auto* list : Lists()) *list = {dummy.root()};
        return mode;
    }
    // Points into the current mode, so call it after mode is set and do not keep the result across
    // RestartEngine().
    std::vector<std::vector<engine::Ref<GameObject>>*> Lists() {
        return {&mode->wave1Enemies, &mode->wave2Enemies, &mode->wave3Enemies, &mode->wave4Enemies,
                &mode->wave5Enemies, &mode->wave6Enemies, &mode->wave7Enemies, &mode->wave8Enemies,
                &mode->wave9Enemies, &mode->wave10Enemies};
    }
    void Begin() {
        mode->gameObject()->SetActive(true);
        Step();
    }
    /// Destroys every enemy in the container, as the player's shots would.
    void KillAll() {
        // Takes the container's children alone, so dropped items stay. Callers run a frame
        // afterwards before they look at counts.
        for (engine::Transform* child : container->transform()->Children()) engine::Object::Destroy(child->gameObject());
    }
    /// Runs frames, killing whatever spawns, until `done` holds or `seconds` pass.
    bool RunKilling(const std::function<bool()>& done, float seconds) {
        // Kills before the step, so what spawned in a frame is still alive when done() is checked
        // and dies at the start of the next pass. A pass counts 0.02 s towards the limit: 1 s
        // allows about 50 of them.
        for (float t = 0; t < seconds; t += 0.02f) {
            KillAll();
            Step();
            if (done()) return true;
        }
        return false;
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            Step();
            if (done()) return true;
        }
        return false;
    }
    // The name must be one of the four labels made in Build(): operator[] would add a null entry
    // for another name.
    std::string Shown(const char* name) { return texts[name]->text; }

    engine::Prefab dummy;
    game::EnemyManager* container = nullptr;
    GameObject* panel = nullptr;
    GameObject* radar = nullptr;
    ABTest_HordeModeManager* mode = nullptr;
    std::map<std::string, engine::Text*> texts;
};

TEST_F(HordeModeTest, TheFirstWaveCountsDownShowsItsNumberAndEndsWithTheBannerForWaveOne) {
    Build(0.5f, 2);
    WaveRecorder* recorder = Make("Analytics")->AddComponent<WaveRecorder>();
    Begin();
    EXPECT_TRUE(panel->activeSelf()) << "the banner panel is shown at start";
    EXPECT_FALSE(radar->activeSelf()) << "the radar makes room for the wave counter";
    // 1.9 s stops just short of the 2 s intro; the 0.2 s below carries the clock to 2.1 s, just
    // past it.
    RunFor(1.9f);
    EXPECT_EQ(mode->RunningRoutines("Counter"), 0) << "the first intro waits 2 s";
    RunFor(0.2f);
    EXPECT_EQ(Shown("wave_number_text"), "1");
    // The countdown: 3, 2, 1, 0 a second apart, after half a second.
    std::vector<std::string> countdown;
    // Collects the timer text as it changes, until the spawner starts. A frame that repeats the
    // last number adds nothing, and the empty text before the first number is skipped.
    ASSERT_TRUE(RunUntil(
        [&] {
            std::string now = Shown("wave_timer_text");
            if (!now.empty() && (countdown.empty() || countdown.back() != now)) countdown.push_back(now);
            return mode->RunningRoutines("SpawnController") == 1;
        },
        5.0f));
    EXPECT_EQ(countdown, (std::vector<std::string>{"3", "2", "1", "0"}));
    // Two enemies 0.5 s apart are out after about 1 s, which leaves 0.1 s to spare. Nothing is
    // killed here, so both are there to be counted.
    ASSERT_TRUE(RunUntil([&] { return container->transform()->childCount() == 2; }, 1.1f));
    EXPECT_EQ(Shown("enemy_counter_text"), "2");
    EXPECT_EQ(mode->enemyCounter, 2);
    ASSERT_TRUE(RunKilling([&] { return Shown("end_wave_text") == "End of wave 1"; }, 8.0f));
    // The banner counts from 1 and currentWave from 0, and the index moves on after the 0.5 s
    // pause, not together with the banner.
    EXPECT_EQ(mode->currentWave, 0) << "the pause runs before the next wave";
    ASSERT_TRUE(RunUntil([&] { return mode->currentWave == 1; }, 1.0f));
    EXPECT_EQ(mode->enemyCounter, 0);
    EXPECT_EQ(recorder->reached, 2);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"started 1", "ended 1", "started 2"}));
}

TEST_F(HordeModeTest, AWaveDoesNotEndBeforeItsFirstEnemyHowEverSlowItSpawns) {
    struct Case {
        float rate;
    } cases[] = {{3.9f}, {4.0f}, {4.5f}, {6.0f}, {9.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("spawn rate " + std::to_string(c.rate));
        RestartEngine();
        Build(c.rate, 1);
        Begin();
        // Leaves room for the 2 s intro, the half second and the count from 3 down to 0, which
        // appears at about 5.5 s.
        ASSERT_TRUE(RunUntil([&] { return mode->RunningRoutines("SpawnController") == 1; }, 7.0f));
        // Until the first spawn nothing watches: the empty container ends nothing.
        ASSERT_TRUE(RunUntil([&] { return container->transform()->childCount() == 1; }, c.rate + 0.1f));
        // Checked in the frame of the first spawn: the wave is still on and the watch already
        // runs. A watch begun together with the spawner could find the yard empty during a long
        // wait, such as 9 s, and end the wave with nothing spawned.
        EXPECT_EQ(mode->currentWave, 0);
        EXPECT_TRUE(mode->WatchRunning());
        EXPECT_EQ(Shown("end_wave_text"), "") << "no banner before the wave has spawned";
        Step();
        EXPECT_TRUE(mode->isSpecialShot) << "the one enemy is the special shot's target";
        KillAll();
        ASSERT_TRUE(RunUntil([&] { return Shown("end_wave_text") == "End of wave 1"; }, 5.5f));
    }
}

TEST_F(HordeModeTest, AWaveSeenEmptyEarlyStopsItsSpawnerSoTheNextWaveSpawnsItsWholeTotal) {
    Build(1.0f, 12);
    Begin();
    // Every enemy of wave 1 dies at once: the watch finds the yard empty long before the wave has
    // spawned its twelve.
    ASSERT_TRUE(RunKilling([&] { return mode->currentWave == 1; }, 30.0f));
    // Killing has stopped by here, so the enemies of wave 2 stay in the container and can be
    // counted.
    int spawned = 0;
    std::vector<int> seen;
    ASSERT_TRUE(RunUntil(
        [&] {
            EXPECT_LE(mode->RunningRoutines("SpawnController"), 1) << "two spawners run side by side";
            // An instance ID counts the first time it is seen, so an enemy standing there for many
            // frames adds one. A spawner left over from wave 1 would bring extra IDs and push the
            // count past 12.
            for (engine::Transform* child : container->transform()->Children())
                if (std::find(seen.begin(), seen.end(), child->gameObject()->GetInstanceID()) == seen.end()) {
                    seen.push_back(child->gameObject()->GetInstanceID());
                    ++spawned;
                }
            // Ends the run when the mode reports its spawning done; 20 s covers twelve spawns 1 s
            // apart and the countdown before them.
            return mode->WaveSpawned();
        },
        20.0f));
    EXPECT_EQ(spawned, 12) << "the second wave spawns exactly its total, and nothing of the first";
    EXPECT_EQ(mode->currentWave, 1) << "the second wave holds while its enemies live";
}

TEST_F(HordeModeTest, EveryEnemyFamilyCountsUntilItsFightingPartIsGone) {
    struct Case {
        const char* prefab;
        const char* fightingPart;  // the object whose end is the enemy's death; the root when empty
    } cases[] = {
        {"BaseEnemy", ""}, {"Spider", ""}, {"Tank", "TankBody"}, {"Helicopter", ""}, {"Drone", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        RestartEngine();
        engine::Prefab* prefab = engine::Prefabs::Load(c.prefab);
        ASSERT_NE(prefab, nullptr) << (log->Entries().empty() ? std::string() : log->Entries().back().text);
        Build();
        mode->wave1Enemies = {prefab->root()};
        Begin();
        // Asked before the first spawn, so a spawned copy cannot be what the search finds.
        EXPECT_EQ(mode->FindObject(prefab->root()->name), nullptr) << "a template is never found as a scene object";
        // Spawns directly instead of waiting out the intro and countdown, so the routines' timing
        // plays no part in the counts.
        mode->SpawnEnemy();
        Step();
        EXPECT_EQ(mode->ListedEnemies(), 1);
        EXPECT_EQ(Shown("enemy_counter_text"), "1");
        EXPECT_TRUE(mode->isSpecialShot);
        ASSERT_EQ(container->transform()->childCount(), 1);
        GameObject* copy = container->transform()->GetChild(0)->gameObject();
        // An empty fightingPart picks the whole copy. For the Tank it picks the child TankBody, so
        // the test destroys the body and not the root; counting the container's children would not
        // be enough to tell that this tank is dead.
        GameObject* part = *c.fightingPart ? copy->transform()->Find(c.fightingPart)->gameObject() : copy;
        engine::Object::Destroy(part);
        Step();
        mode->SpawnEnemy();  // a spawn refreshes the count
        mode->wave1Enemies.clear();
        Step();
        // Two were spawned and one destroyed, 2 - 1 = 1. A list that kept the dead one would give
        // 2.
        EXPECT_EQ(mode->ListedEnemies(), 1) << "the dead one is no longer counted, the new one is";
    }
}

// The list goes through 1, 2, 0 and 1 enemies. The flag is set at the first 1, cleared by the
// shot, stays off at 2 and is set again at the last 1.
TEST_F(HordeModeTest, OneLastEnemyGivesOneSpecialShotUntilTheListChanges) {
    Build();
    Begin();
    mode->SpawnEnemy();
    Step();
    ASSERT_EQ(game::IHordeMode::instance(), mode);
    ASSERT_TRUE(mode->isSpecialShot);
    game::IHordeMode::instance()->SetSpecialShot(false);  // the weapon fired it
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        Step();
        EXPECT_FALSE(mode->isSpecialShot) << "fired once; the same last enemy does not re-arm it";
    }
    mode->SpawnEnemy();
    Step();
    EXPECT_FALSE(mode->isSpecialShot) << "two enemies listed";
    // The kill and the frame after it empty the list, so the next spawn is a single enemy and not
    // a third.
    KillAll();
    Step();
    mode->SpawnEnemy();  // the next wave's first and only enemy
    Step();
    ASSERT_EQ(mode->ListedEnemies(), 1);
    EXPECT_TRUE(mode->isSpecialShot) << "a new last enemy arms it again";
}

TEST_F(HordeModeTest, ItemsDropNearTheDropPointsAndKeepComingBetweenWaves) {
    Build(0.2f, 1);
    engine::Prefab health("HealthDummy");
    health.CreateObject("HealthDummy");
    engine::Prefab gun("GunDummy");
    gun.CreateObject("GunDummy");
    mode->healthPack = health.root();
    mode->weaponsList = {gun.root()};
    mode->objectSpawnRate = 0.25f;
    Begin();
    // currentWave 3 means three waves and the pauses after them are over. The kills touch the
    // container's enemies alone, so the drops pile up for the search below.
    ASSERT_TRUE(RunKilling([&] { return mode->currentWave == 3; }, 60.0f));
    int drops = 0, healthDrops = 0;
    for (GameObject* g : engine::FindObjectsOfType<GameObject>(true)) {
        // rfind with position 0 matches at the start of the name alone, so a copy whose name adds
        // a suffix to the template's is still recognised.
        bool isHealth = g->name.rfind("HealthDummy", 0) == 0, isGun = g->name.rfind("GunDummy", 0) == 0;
        if (!isHealth && !isGun) continue;
        ++drops;
        healthDrops += isHealth;
        float x = g->transform()->position().x;
        // The drop point is at x = 10, so the accepted range is an offset of 0 to 5.5 from it.
        EXPECT_GE(x, 10.0f);
        EXPECT_LE(x, 15.5f);
    }
    EXPECT_GT(drops, 3) << "drops came through the pauses of three waves";
    EXPECT_GT(healthDrops, 0);
    EXPECT_GT(drops - healthDrops, 0);
}

TEST_F(HordeModeTest, TheHudShowsOnlyTheSecondZoomWhileTheModeRunsAndGetsItsButtonsBackAfter) {
    Build();
    GameObject* hud = Make("GamePlay");
    auto* gameplay = hud->AddComponent<game::UIGamePlay>();
    std::vector<GameObject*> mission;
    // The loop runs over the addresses of six fields: a pass makes a button, stores it through
    // *field and keeps it in mission for the checks.
    for (auto* field : {&gameplay->runButton, &gameplay->staminaButton, &gameplay->jumputton, &gameplay->weaponswap1,
                        &gameplay->weaponswap2, &gameplay->zoomButton1}) {
        GameObject* b = Make("Button");
        *field = b;
        mission.push_back(b);
    }
    GameObject* zoom2 = Make("Zoom2");
    // Starts hidden, the opposite of the six mission buttons, so the switch shows in both
    // directions.
    zoom2->SetActive(false);
    gameplay->zoomButton2 = zoom2;
    game::Locator::Add(gameplay, false);
    Begin();
    for (GameObject* b : mission) EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(zoom2->activeSelf());
    // Disables the component while its object stays active; the checks below want the HUD, panel
    // and radar put back by that alone.
    mode->SetEnabled(false);
    Step();
    for (GameObject* b : mission) EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(zoom2->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(radar->activeSelf());
}

TEST_F(HordeModeTest, LeavingEarlyReportsTheLevelNotCompletedAndAFinishedRunDoesNot) {
    struct Case {
        bool finishFirst;
        const char* event;
        const char* timeKey;
    } cases[] = {{false, "LevelSniperNot Completed", "TimeOnLevel"}, {true, "LevelSniperCompleted", "TimeToFinishLevel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        RestartEngine();
        testing_support::AnalyticsRecorder analytics;
        Build(0.2f, 1);
        GameObject* info = Make("Info");
        // Off while the label is filled, so the holder wakes with "Sniper" in place. That text is
        // the middle of the event name: "Level" + "Sniper" + "Completed".
        info->SetActive(false);
        auto* holder = info->AddComponent<game::UIInformationManager>();
        GameObject* label = Make("LevelText");
        holder->m_LevelText = label->AddComponent<engine::Text>();
        holder->m_LevelText->text = "Sniper";
        info->SetActive(true);
        Begin();
        // The finished case plays on until the level clock stops, within 120 s; the other leaves
        // after 5 s in the middle of the run.
        if (c.finishFirst) ASSERT_TRUE(RunKilling([&] { return !mode->isLevelTimeRunning; }, 120.0f));
        else RunFor(5.0f);
        // Read before Destroy(), since mode must not be used once its object is gone.
        float played = mode->levelTimer;
        engine::Object::Destroy(mode->gameObject());
        Step();
        int matching = 0;
        for (auto& e : analytics.events) {
            if (e.name.rfind("LevelSniper", 0) != 0) continue;
            ++matching;
            EXPECT_EQ(e.name, c.event);
            // Guards the at() below, which throws on a missing key.
            ASSERT_TRUE(e.parameters.count(c.timeKey));
            EXPECT_NEAR(e.parameters.at(c.timeKey).AsFloat(), played, 0.05f);
            EXPECT_TRUE(e.parameters.count("NumberOfDeaths"));
        }
        // One event in both cases: after a finished run, destroying the mode must not add "Not
        // Completed" beside "Completed".
        EXPECT_EQ(matching, 1);
    }
}

TEST_F(HordeModeTest, BrokenWaveDataIsReportedOnceAndTheWavesStillCome) {
    struct Case {
        const char* what;
        std::function<void(ABTest_HordeModeManager*)> breakIt;
        const char* error;
    } cases[] = {
        {"no totals", [](ABTest_HordeModeManager* m) { m->wavesNumberOfTotalEnemies.clear(); }, "wavesNumberOfTotalEnemies"},
        {"no rates", [](ABTest_HordeModeManager* m) { m->wavesSpawnRate.resize(1); }, "wavesSpawnRate"},
        {"empty list", [](ABTest_HordeModeManager* m) { m->wave1Enemies.clear(); }, "enemy list is empty"},
        {"no spawn points", [](ABTest_HordeModeManager* m) { m->spawnPoints.clear(); }, "no spawn point"},
        {"no container", [](ABTest_HordeModeManager* m) { m->enemyManagerObject = nullptr; }, "no EnemyManager"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        Build(0.2f, 1);
        // The data is broken between Build() and Begin(), so the mode starts with it. "no rates"
        // keeps one entry, which leaves wave 1 whole and makes wave 2 the first without a rate.
        c.breakIt(mode);
        Begin();
        // currentWave 2 means two waves are over, so the first wave without a rate has been passed
        // too. EXPECT lets the log checks run even after a stall.
        EXPECT_TRUE(RunKilling([&] { return mode->currentWave >= 2; }, 40.0f)) << "the waves stalled";
        EXPECT_GE(log->Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log->Contains(c.error));
        int same = 0;
        for (auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error && e.text.find(c.error) != std::string::npos) ++same;
        EXPECT_EQ(same, 1) << "one error, not one per spawn";
    }
}

}  // namespace
