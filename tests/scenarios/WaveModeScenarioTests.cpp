// The survival yard from its scene: all ten waves come, each spawns its whole list before it ends
// (the slow vehicle waves too), the player's helper kills them, and after the tenth wave the
// result screen scores the run as the wave level.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/ABTest_HordeModeManager.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/PointSystemManager.h"
#include "game/online/OnlineTypes.h"
#include "game/screens/ResultScreenController.h"
#include "enemies/EnemyRig.h"
#include "support/AnalyticsRecorder.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class WaveModeScenario : public testing_support::EnemyFixture {
protected:
    void SetUp() override {
        auto& registry = engine::TypeRegistry::Instance();
        game::RegisterFlowTypes(registry);
        game::RegisterOnlineTypes(registry);
        engine::InstallSceneManagement(*engine);
        engine::SceneManager::LoadScene("Sniper1");
        Step(2);
        ASSERT_EQ(game::SceneManagement::Name(), "Sniper1");
        mode = engine::FindObjectOfType<game::ABTest_HordeModeManager>();
        ASSERT_NE(mode, nullptr);
        container = mode->enemyManagerObject->GetComponent<game::EnemyManager>();
        ASSERT_NE(container, nullptr);
        player = engine::FindObjectOfType<game::FPSPlayer>();
        ASSERT_NE(player, nullptr);
        Settle();
    }
    /// The player's helper aims at every enemy in the container and its shot lands through the
    /// damage intake: the flyers and the far corners are out of reach of a scripted view, and the
    /// rifle's own road is the mission levels' test.
    void ShootEveryEnemy() {
        for (auto* stats : engine::FindObjectsOfType<game::Stats>())
            if (stats->transform()->IsChildOf(container->transform()) && stats->Health() > 0.0f)
                stats->Damage(200.0f, Vector3::forward(), stats->transform()->position());
    }

    game::ABTest_HordeModeManager* mode = nullptr;
    game::EnemyManager* container = nullptr;
    game::FPSPlayer* player = nullptr;
};

TEST_F(WaveModeScenario, TenWavesSpawnInFullAreKilledAndTheResultScreenScoresTheRunAsTheWaveLevel) {
    testing_support::AnalyticsRecorder analytics;
    std::set<std::string> families;
    for (int wave = 0; wave < game::ABTest_HordeModeManager::kWaves; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave + 1));
        ASSERT_TRUE(RunUntil([&] { return mode->currentWave == wave && mode->RunningRoutines("SpawnController") == 1; },
                             15.0f));
        int total = mode->wavesNumberOfTotalEnemies[static_cast<size_t>(wave)];
        // The player holds fire until the wave has spawned: it must not end while it spawns.
        // What is left of earlier waves (a tank's wiring parent outlives its body) is not new.
        std::set<int> before, spawned;
        for (engine::Transform* child : container->transform()->Children()) before.insert(child->gameObject()->GetInstanceID());
        ASSERT_TRUE(RunUntil(
            [&] {
                player->hitPoints = 100.0f;
                for (engine::Transform* child : container->transform()->Children()) {
                    if (before.count(child->gameObject()->GetInstanceID())) continue;
                    spawned.insert(child->gameObject()->GetInstanceID());
                    families.insert(child->gameObject()->name.substr(0, child->gameObject()->name.find("(Clone)")));
                }
                EXPECT_EQ(mode->currentWave, wave) << "the wave ended while it was spawning";
                return mode->WaveSpawned();
            },
            mode->wavesSpawnRate[static_cast<size_t>(wave)] * static_cast<float>(total + 2)));
        EXPECT_EQ(static_cast<int>(spawned.size()), total);
        bool cleared = RunUntil(
            [&] {
                ShootEveryEnemy();
                return mode->ListedEnemies() == 0 && mode->RunningRoutines("WaitForNewWave") == 1;
            },
            20.0f);
        ASSERT_TRUE(cleared) << "enemies left " << mode->ListedEnemies();
        if (wave == 0) {
            EXPECT_TRUE(RunUntil([&] { return mode->endWaveTxt && mode->endWaveTxt->text == "End of wave 1"; }, 1.0f));
        }
    }
    EXPECT_EQ(families, (std::set<std::string>{"BaseEnemy", "Spider", "Tank", "Drone", "NPC-Helicopter"}))
        << "every family fought";

    // After the tenth wave: the completion event, then 3 real seconds to the scoring as level 13.
    ASSERT_TRUE(RunUntil([&] { return !mode->isLevelTimeRunning; }, 10.0f));
    bool completed = false;
    for (auto& e : analytics.events) completed |= e.name == "LevelSniperCompleted";
    EXPECT_TRUE(completed) << testing::PrintToString(analytics.Names());
    auto* screen = engine::FindObjectOfType<game::ResultScreenController>();
    ASSERT_NE(screen, nullptr) << "the score scene was laid over the yard";
    RunFor(2.5f);
    EXPECT_FALSE(screen->parentCanvas->activeSelf()) << "the result waits 3 s";
    ASSERT_TRUE(RunUntil([&] { return screen->parentCanvas->activeSelf(); }, 3.0f));
    auto* score = game::Locator::Get<game::PointSystemManager>();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->currentLevel, 13);
    EXPECT_EQ(score->LevelFinishBonus, 10000);
    EXPECT_TRUE(score->levelEndTriggered);
}

}  // namespace
