// The main road of a mission: from the first map the player starts level 1 at medium, clears it,
// watches the result screen count the score and comes back to the map with level 2 open; after a
// restart of the program the progress and the high score are still there.
#include <gtest/gtest.h>

#include "support/WidgetClicks.h"

#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "game/core/SceneManagement.h"
#include "game/flow/DynamicDifficultyManager.h"
#include "game/flow/EnemyCounter.h"
#include "game/flow/FlowTypes.h"
#include "game/online/OnlineTypes.h"
#include "game/flow/PointSystemManager.h"
#include "game/flow/UIPoitSystemController.h"
#include "game/screens/LevelSelected.h"
#include "game/screens/NewLevelSelectManager.h"
#include "game/screens/RateUsManager.h"
#include "game/screens/ResultScreenController.h"
#include "game/weapons/BlockCurrency.h"
#include "game/weapons/CharacterDamage.h"
#include "enemies/EnemyRig.h"

namespace {

using engine::GameObject;

class MainRoadScenario : public testing_support::EnemyFixture {
protected:
    MainRoadScenario() {
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        // The levels and maps carry the online services.
        game::RegisterOnlineTypes(engine::TypeRegistry::Instance());
    }
    void SetUp() override { engine::InstallSceneManagement(*engine); }

    /// A new program on the same data folder.
    void RestartProgram() {
        Restart();
        engine::InstallSceneManagement(*engine);
        engine::Prefs::Close();
        engine::Prefs::Open(prefsFolder.path());
    }
    void OpenMap() {
        engine::SceneManager::LoadScene("LevelSelect");
        ASSERT_TRUE(RunUntil([] { return game::SceneManagement::Name() == "LevelSelect"; }, 2.0f));
        Step(3);
        map = game::NewLevelSelectManager::instance.Alive();
        ASSERT_NE(map, nullptr);
    }
    game::LevelSelected* Platform(int number) {
        return GameObject::Find("Platform" + std::to_string(number))->GetComponent<game::LevelSelected>();
    }
    /// A click where the named button is drawn (it must be on screen and not covered).
    void Press(const std::string& name) { ASSERT_TRUE(testing_support::ClickWidget(*engine, name)); }
    /// The player's helper aims at every enemy left and its shot lands through the damage intake.
    void ShootEveryEnemy(game::EnemyManager* container) {
        for (auto* stats : engine::FindObjectsOfType<game::Stats>())
            if (stats->transform()->IsChildOf(container->transform()))
                stats->Damage(1000.0f, engine::Vector3::forward(), stats->transform()->position());
        for (auto* soldier : engine::FindObjectsOfType<game::CharacterDamage>())
            if (soldier->transform()->IsChildOf(container->transform()))
                soldier->ApplyDamage(1000.0f, engine::Vector3::forward(), soldier->transform()->position());
    }

    game::NewLevelSelectManager* map = nullptr;
};

TEST_F(MainRoadScenario, ClearLevelOneSeeTheScoreAndComeBackWithLevelTwoOpenAcrossARestart) {
    OpenMap();
    EXPECT_FALSE(Platform(1)->GetState()) << "level 1 is open on a fresh save";
    EXPECT_TRUE(Platform(2)->GetState()) << "level 2 is locked on a fresh save";
    ASSERT_TRUE(RunUntil([&] { return map->level == 1 && map->alreadyPlayShowInfo; }, 1.0f))
        << "the map zooms to platform 1 when it opens";

    Press("MediumButton");
    Press("StartButton");
    ASSERT_TRUE(RunUntil([] { return game::SceneManagement::Name() == "Level1"; }, 6.0f))
        << "the level loads behind the overlay";
    auto* difficulty = game::DynamicDifficultyManager::Instance();
    ASSERT_NE(difficulty, nullptr);
    EXPECT_EQ(difficulty->GetDifficultyHighlight(), 1);
    EXPECT_FLOAT_EQ(difficulty->GetDifficulty(), 1.0f);
    Settle();

    auto* container = engine::FindObjectOfType<game::EnemyManager>();
    auto* counter = engine::FindObjectOfType<game::EnemyCounter>();
    ASSERT_NE(container, nullptr);
    ASSERT_NE(counter, nullptr);
    ASSERT_GT(container->Children(), 0);
    // Kill every enemy, the spawner's too, until the level counts none left.
    ASSERT_TRUE(RunUntil(
        [&] {
            ShootEveryEnemy(container);
            return counter->completed;
        },
        20.0f))
        << "enemies left " << container->Children();
    EXPECT_EQ(engine::Prefs::GetInt("levelUnlocked2"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("levelStars1"), 2) << "cleared at medium";
    EXPECT_FLOAT_EQ(difficulty->GetDifficulty(), 1.1f) << "a clear raises the range";

    // 8 s later the result screen opens and counts the score up to the total.
    auto* screen = engine::FindObjectOfType<game::ResultScreenController>();
    ASSERT_NE(screen, nullptr) << "the score scene was laid over the level";
    auto* scores = engine::FindObjectOfType<game::UIPoitSystemController>();
    ASSERT_TRUE(RunUntil([&] { return screen->parentCanvas->activeSelf(); }, 10.0f));
    int total = scores->Scores[4];
    EXPECT_GE(total, 100 + 25) << "finish bonus of level 1, time bonus and the medium bonus";
    ASSERT_TRUE(RunUntil([&] { return screen->level->text == "Level 1 Cleared!"; }, 0.5f)) << screen->level->text;
    std::vector<int> shown;
    ASSERT_TRUE(RunUntil(
        [&] {
            std::string text = screen->finalScore->text;
            if (!text.empty() && (shown.empty() || std::stoi(text) != shown.back())) shown.push_back(std::stoi(text));
            return !shown.empty() && shown.back() == total && screen->overallAdded;
        },
        10.0f));
    EXPECT_GT(shown.size(), 3u) << "the final score counted up in steps";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(engine::Prefs::GetInt("HighScore"), total);
    EXPECT_EQ(engine::Prefs::GetInt("OverallScore"), total);
    EXPECT_TRUE(screen->goldCredited);

    Press("NextButton");
    Step(2);
    // The rate-us popup comes first where the level has one; closing it leads to the map.
    for (auto* rate : engine::FindObjectsOfType<game::RateUsManager>()) {
        if (rate->gameObject()->activeInHierarchy()) {
            ASSERT_TRUE(testing_support::ClickWidget(*engine, rate->transform()->Find("Close")->gameObject()));
        }
    }
    ASSERT_TRUE(RunUntil([] { return game::SceneManagement::Name() == "LevelSelect"; }, 10.0f));
    Step(3);
    map = game::NewLevelSelectManager::instance.Alive();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(Platform(2)->GetState()) << "level 2 is open";
    EXPECT_TRUE(RunUntil([&] { return map->level == 2; }, 1.0f)) << "the map zooms to the next level";

    RestartProgram();
    OpenMap();
    EXPECT_FALSE(Platform(2)->GetState()) << "the unlock survives the restart";
    EXPECT_TRUE(Platform(3)->GetState());
    EXPECT_EQ(game::PointSystemManager::GetHighScore(), total);
}

}  // namespace
