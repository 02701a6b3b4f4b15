// Scoring of a level run and the result screen that counts it up and credits it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game/core/BackButton.h"
#include "game/core/Locator.h"
#include "game/flow/DynamicDifficultyManager.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/PointSystemManager.h"
#include "game/flow/UIPoitSystemController.h"
#include "game/screens/ILevelLeaderboard.h"
#include "game/screens/ResultScreenController.h"
#include "game/weapons/BlockCurrency.h"
#include "support/EngineFixture.h"
#include "support/TempScenes.h"

namespace testing_support {

/// Stand-in for the platform leaderboard panel: records what the result screen asks of it.
class FakeLeaderboard : public engine::MonoBehaviour, public game::ILevelLeaderboard {
    VANTREL_TYPE(FakeLeaderboard, engine::MonoBehaviour)
    int logIns = 0, clears = 0, shown = 0;
    // Pairs of level and score in order of arrival, so a test can check how often a score was
    // posted as well as what was posted.
    std::vector<std::pair<int, int>> posts;
    void LogIn() override { ++logIns; }
    void ReportLevelScore(int level, int score) override { posts.emplace_back(level, score); }
    void ClearLeaderboard() override { ++clears; }
    void OnShowLeaderBoard() override { ++shown; }
};

}  // namespace testing_support

namespace {

using engine::GameObject;
using game::PointSystemManager;

TEST(ScoringRules, BonusesAndGoldRoundAsSpecified) {
    // The worked example: level 3, 12 cubes, 2:30 left, medium.
    EXPECT_EQ(PointSystemManager::TimeBonusFor(150, 120 + 700), 1230);
    // The base is 820 + 1230 = 2050 points. Medium adds a quarter of it, 512.5, with the fraction
    // dropped.
    EXPECT_EQ(PointSystemManager::DifficultyBonusFor(1, 2050), 512);
    // The total of 2050 + 512 = 2562 gives one gold per 100 points, and 25.62 rounds to 26.
    EXPECT_EQ(PointSystemManager::GoldFor(2562), 26);

    // These cases tell two kinds of rounding apart. The medium bonus cuts its fraction, so 2051 /
    // 4 = 512.75 gives 512. Gold and the time bonus go to the nearest whole number, and an exact
    // half goes to the even one: 45 × 150 / 100 = 67.5 gives 68, and 2.5 gives 2.
    struct Case {
        const char* what;
        int got, expected;
    } cases[] = {
        {"medium truncates 2051", PointSystemManager::DifficultyBonusFor(1, 2051), 512},
        {"medium truncates 2053", PointSystemManager::DifficultyBonusFor(1, 2053), 513},
        {"easy adds nothing", PointSystemManager::DifficultyBonusFor(0, 2050), 0},
        {"hard doubles", PointSystemManager::DifficultyBonusFor(2, 2050), 2050},
        {"gold 2.5 to even", PointSystemManager::GoldFor(250), 2},
        {"gold 1.5 to even", PointSystemManager::GoldFor(150), 2},
        {"gold 13.5 to even", PointSystemManager::GoldFor(1350), 14},
        {"gold 12.5 to even", PointSystemManager::GoldFor(1250), 12},
        {"time bonus 67.5 to even", PointSystemManager::TimeBonusFor(45, 150), 68},
        {"no time left", PointSystemManager::TimeBonusFor(0, 5000), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(ScoringRules, LevelNumbersComeFromSceneNamesAndOtherNamesScoreAsNoLevel) {
    // LevelExt numbers count on from 6, so LevelExt-6 is 12, and both sniper names share 13. After
    // Level or LevelExt- the rest must be a number and nothing else: no digits, or a letter behind
    // them, gives 0.
    struct Case {
        const char* scene;
        int level;
    } cases[] = {
        {"Level4", 4}, {"Level1", 1}, {"LevelExt-1", 7}, {"LevelExt-6", 12}, {"Sniper", 13}, {"LevelSniper2", 13},
        {"Tutorial", 0}, {"Level", 0}, {"LevelX", 0}, {"Level4b", 0}, {"LevelExt-", 0}, {"Menu", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(PointSystemManager::LevelNumberOf(c.scene), c.level);
    }
}

/// A result screen over a score keeper in a level scene, built the way the score scene is.
class ResultScreenTest : public testing_support::EngineFixture {
protected:
    // The scenes exist from construction on, because SetUp() loads Level4 and leaving the result
    // screen loads LevelSelect.
    ResultScreenTest() : scenes({"Level4", "LevelSelect", "LevelSelect1"}) {
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        engine::TypeRegistry::Instance().Register<testing_support::FakeLeaderboard>();
    }
    void SetUp() override {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level4"));
        Make("Locator")->AddComponent<game::Locator>();
        score = Make("PointSystem")->AddComponent<PointSystemManager>();
        copy = Make("PointSystemUI")->AddComponent<game::UIPoitSystemController>();
        GameObject* holder = Make("ResultScreen");
        // The holder stays inactive while its fields are filled and is switched on at the end of
        // SetUp(), so the screen does not start with half of its references.
        holder->SetActive(false);
        screen = holder->AddComponent<game::ResultScreenController>();
        GameObject* canvas = Make("ResultCanvas");
        // The canvas starts hidden, so a test that finds it active knows that the scoring step
        // opened it.
        canvas->SetActive(false);
        screen->parentCanvas = canvas;
        screen->finalScore = Label("finalScore");
        screen->CubesScore = Label("CubesScore");
        screen->OverAllScore = Label("OverAllScore");
        lit = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8));
        unlit = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8));
        for (int i = 0; i < 3; ++i) {
            GameObject* star = Make("Star");
            star->SetActive(false);
            // Each star begins with the lit picture, so a count below three means that the screen
            // has swapped a picture.
            star->AddComponent<engine::Image>()->sprite = lit;
            screen->stars.push_back(star);
        }
        screen->starsSprites = {lit, unlit};
        holder->SetActive(true);
        Step();
    }
    engine::Text* Label(const std::string& name) { return Make(name)->AddComponent<engine::Text>(); }
    /// A finished run: cubes and a finish bonus, scored at `difficulty` with no time left.
    void Finish(int cubes, int difficulty) {
        // A cube is worth 10 points, so 26 of them give 260.
        for (int i = 0; i < cubes; ++i) score->SetEnemyBlockPoints();
        score->LevelFinishBonus = 1700;
        score->dynamicDifficulty = Make("Difficulty")->AddComponent<game::DynamicDifficultyManager>();
        // The difficulty must be set before the scoring step reads it: 0 is easy, 1 medium and 2
        // hard.
        score->dynamicDifficulty->DifficultySelected(difficulty);
        // This call sums up the run, fills the UI copy and opens the canvas without a frame in
        // between, so a test can read all of them right after Finish().
        score->SetTimeBonusPoints();
    }
    int Lit() {
        int n = 0;
        for (auto& star : screen->stars)
            if (star->GetComponent<engine::Image>()->sprite == lit) ++n;
        return n;
    }

    testing_support::TempScenes scenes;
    PointSystemManager* score = nullptr;
    game::UIPoitSystemController* copy = nullptr;
    game::ResultScreenController* screen = nullptr;
    engine::Ref<engine::Sprite> lit, unlit;
};

TEST_F(ResultScreenTest, TheScoresCountUpThenTheGoldIsCreditedAndTheOverallScoreStored) {
    game::BlockCurrency::Balance(100);
    engine::Prefs::SetInt("OverallScore", 5000);
    Finish(26, 1);  // 260 + 1700 = 1960, medium bonus 490, total 2450, gold 24.5 to even
    ASSERT_EQ(copy->Scores[4], 2450);
    ASSERT_EQ(copy->gold, 24);
    EXPECT_TRUE(screen->parentCanvas->activeSelf());
    // The chain runs in order: the counts, then the gold, then the overall score. Each wait covers
    // one stage, and the balance is read between them to prove that the gold does not come early.
    RunFor(1.5f);
    EXPECT_EQ(screen->finalScore->text, "2450") << "the four counts add up to the total";
    EXPECT_EQ(game::BlockCurrency::Balance(), 100) << "gold waits for its own step";
    RunFor(3.0f);
    EXPECT_EQ(game::BlockCurrency::Balance(), 124);
    EXPECT_EQ(screen->CubesScore->text, "x 124");
    RunFor(3.0f);
    // The stored 5000 grows by the run's 2450.
    EXPECT_EQ(engine::Prefs::GetInt("OverallScore"), 7450);
    EXPECT_EQ(screen->OverAllScore->text, "7450");
    EXPECT_EQ(Lit(), 2) << "medium lights two stars";
    EXPECT_EQ(engine::Prefs::GetInt("HighScore"), 2450);

    // Animation hooks that fire again credit nothing more.
    screen->AddGoldCubes();
    // Each hook credits once per run, so after both calls the balance and the stored score must be
    // the same as before.
    screen->SetOverAllScore();
    RunFor(1.5f);
    EXPECT_EQ(game::BlockCurrency::Balance(), 124);
    EXPECT_EQ(engine::Prefs::GetInt("OverallScore"), 7450);
}

TEST_F(ResultScreenTest, TheRunsTotalIsPostedOnceToTheLevelsBoardAlsoWhenSkipped) {
    auto* board = Make("Leaderboard")->AddComponent<testing_support::FakeLeaderboard>();
    screen->leaderboard = board;
    Finish(26, 1);  // total 2450 in Level4
    RunFor(0.3f);
    screen->CancelAnimation();
    // In the test above the whole chain is through after 7.5 s, so within 8 s a post from the
    // skipped chain would show up as a second entry.
    RunFor(8.0f);
    EXPECT_GE(board->logIns, 1) << "the screen signs in when it opens";
    EXPECT_EQ(board->posts, (std::vector<std::pair<int, int>>{{4, 2450}}));
    screen->ShowLeaderboard();
    // On the board this call arrives as ClearLeaderboard(), while ShowLeaderboard() arrives as
    // OnShowLeaderBoard().
    screen->SetLeaderboardValues();
    EXPECT_EQ(board->shown, 1);
    EXPECT_EQ(board->clears, 1);
}

TEST_F(ResultScreenTest, ASkipDuringTheCountsShowsTheTotalAndCreditsTheRunAtOnce) {
    game::BlockCurrency::Balance(9990);
    Finish(50, 2);  // (500 + 1700) × 2 = 4400, gold 44
    RunFor(0.3f);
    // The text, the balance and the stored score are read with no frame in between, so the skip
    // must settle them itself and cannot leave them to the animation.
    screen->CancelAnimation();
    EXPECT_EQ(screen->finalScore->text, "4400");
    // 9990 + 44 would be 10034, which is over the cap of 9999.
    EXPECT_EQ(game::BlockCurrency::Balance(), 9999) << "the balance stays capped";
    EXPECT_EQ(engine::Prefs::GetInt("OverallScore"), 4400);
    RunFor(2.0f);
    EXPECT_EQ(Lit(), 3) << "hard lights three stars";
    RunFor(5.0f);
    EXPECT_EQ(engine::Prefs::GetInt("OverallScore"), 4400) << "the skipped chain adds nothing later";
}

TEST_F(ResultScreenTest, TheBackKeyStaysTheLevelsUntilTheScreenOpensThenLeavesForTheMap) {
    EXPECT_NE(game::BackButton::TopPopup(), screen) << "hidden over the level, the screen takes no back key";
    Finish(26, 1);
    ASSERT_TRUE(screen->parentCanvas->activeSelf());
    EXPECT_EQ(game::BackButton::TopPopup(), screen);
    // With the log empty, the line searched for below can come only from the key press or from
    // what follows it.
    log->Clear();
    game::BackButton::Press();
    EXPECT_FALSE(screen->parentCanvas->activeSelf());
    EXPECT_NE(game::BackButton::TopPopup(), screen);
    // The screen is destroyed with its scene in these frames. Its pointer must not be used from
    // here on, so the remaining checks read the scene manager and the log.
    Step(2);  // the level and the screen over it go
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LevelSelect");
    bool logged = false;
    for (const auto& e : log->Entries()) logged = logged || e.text == "Next Level index 3: 4";
    EXPECT_TRUE(logged) << "the log names the level left";
}

TEST_F(ResultScreenTest, TheScoringStepRunsOnceAndATieIsNoNewHighScore) {
    // The stored value equals the total that is to come, so a new high score needs strictly more
    // points.
    engine::Prefs::SetInt("HighScore", 2450);
    Finish(26, 1);
    EXPECT_FALSE(score->isHighScore);
    EXPECT_EQ(score->Gold, 24);
    // One more cube would add 10 points to the total if the second scoring step summed up again.
    score->SetEnemyBlockPoints();
    score->SetTimeBonusPoints();
    EXPECT_EQ(score->TotalPoints, 2450) << "a second scoring step changes nothing";
}

}  // namespace
