// The run's dynamic difficulty: ranges rise on a clear and fall after deaths, and only a fall
// rescales the enemies alive at that moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "game/flow/DynamicDifficultyManager.h"
#include "game/flow/FlowTypes.h"
#include "game/player/UIButton.h"
#include "enemies/EnemyRig.h"

namespace {

using engine::GameObject;
using game::DynamicDifficultyManager;

class DifficultyTest : public testing_support::EnemyFixture {
protected:
    DifficultyTest() { game::RegisterFlowTypes(engine::TypeRegistry::Instance()); }
    void SetUp() override {
        Make("Locator")->AddComponent<game::Locator>();
        GameObject* launch = Make("Launch");
        launch->SetActive(false);
        difficulty = launch->AddComponent<DynamicDifficultyManager>();
        difficulty->m_Increment = 0.1f;
        difficulty->m_TimesToDieToLower = 3;
        launch->SetActive(true);
    }
    /// Runs a script: "e"/"m"/"h" select a difficulty, "c" clears a level, "d" is a death.
    void Run(const std::string& script) {
        for (char step : script) {
            if (step == 'e' || step == 'm' || step == 'h')
                difficulty->DifficultySelected(static_cast<int>(std::string("emh").find(step)));
            if (step == 'x') difficulty->DifficultySelected(3);
            if (step == 'c') difficulty->IncrementDifficulty();
            if (step == 'd') difficulty->IncrementDeath();
        }
    }
    DynamicDifficultyManager* difficulty = nullptr;
};

TEST_F(DifficultyTest, HardRisesOnAClearAndTheThirdDeathLowersItRescalingLiveEnemies) {
    EXPECT_FLOAT_EQ(difficulty->GetDifficulty(), 1.0f) << "every start begins at medium";
    EXPECT_EQ(difficulty->GetDifficultyHighlight(), 1);
    Run("h");
    EXPECT_FLOAT_EQ(difficulty->GetDifficulty(), 1.3f);
    testing_support::EnemyParts enemy = MakeEnemy({0, 0, 5});
    Step(2);
    EXPECT_FLOAT_EQ(enemy.stats->health, 50.0f * 1.3f) << "an enemy takes the factor when it starts";
    Run("c");
    EXPECT_FLOAT_EQ(difficulty->GetDifficulty(), 1.4f);
    float before = enemy.stats->health;
    Run("dd");
    EXPECT_FLOAT_EQ(enemy.stats->health, before) << "deaths below the limit change no enemy";
    Run("d");
    EXPECT_FLOAT_EQ(difficulty->GetDifficulty(), 1.3f);
    EXPECT_FLOAT_EQ(enemy.stats->health, before / 1.4f * 1.3f);
}

TEST_F(DifficultyTest, RangesAndDeathCountsAreKeptPerDifficulty) {
    struct Case {
        const char* script;
        int index;
    } cases[] = {
        {"", 4},
        {"x", 4},           // no such difficulty: nothing changes
        {"mddd", 3},        // medium falls to its easy range
        {"mdddh", 7},       // hard keeps its own medium range
        {"mddhd", 7},       // deaths on medium do not count toward hard
        {"eddd", 0},
        {"edddddd", 0},     // at the lowest range deaths keep counting without effect
        {"edddddc", 1},     // a clear lifts the range...
        {"edddddcd", 0},    // ...and the very next death lowers it again
        {"hcc", 8},
        {"hccc", 8},        // hard stays hard
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        SetUp();
        Run(c.script);
        EXPECT_EQ(difficulty->m_DifficultyIndex, c.index);
        EXPECT_FLOAT_EQ(difficulty->GetDifficulty(), 1.0f + (c.index - 4) * 0.1f);
    }
}

TEST_F(DifficultyTest, DeathsToldThroughTheSeamOfTheDeathPopupsLowerTheRange) {
    game::IDifficultyService* service = game::IDifficultyService::instance();
    ASSERT_EQ(service, difficulty);
    for (int i = 0; i < 3; ++i) service->IncrementDeath();
    EXPECT_EQ(difficulty->m_DifficultyIndex, 3) << "medium fell to its easy range";
}

TEST_F(DifficultyTest, TheTopFactorHasNoEntryAboveAndReadsItself) {
    Run("hcc");
    EXPECT_FLOAT_EQ(difficulty->GetPreviousDifficulty(), 1.4f);
}

// A press-and-release button fires its up handlers only for a press that stayed on it.
class UIButtonTest : public testing_support::EngineFixture {};

TEST_F(UIButtonTest, UpFiresOnlyForAPressThatStayedOnTheButton) {
    struct Case {
        const char* events;  // d down, u up, x exit
        const char* fired;
    } cases[] = {
        {"du", "down onDown up onUp "},
        {"dxu", "down onDown exit "},
        {"u", ""},
        {"dudu", "down onDown up onUp down onDown up onUp "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        game::UIButton& button = *Make("Button")->AddComponent<game::UIButton>();
        std::string fired;
        button.down.Add([&] { fired += "down "; });
        button.up.Add([&] { fired += "up "; });
        button.exit.Add([&] { fired += "exit "; });
        button.AddOnDown([&] { fired += "onDown "; });
        button.AddOnUp([&] { fired += "onUp "; });
        engine::PointerEventData data;
        for (const char* e = c.events; *e; ++e) {
            if (*e == 'd') button.OnPointerDown(data);
            if (*e == 'u') button.OnPointerUp(data);
            if (*e == 'x') button.OnPointerExit(data);
        }
        EXPECT_EQ(fired, c.fired);
        EXPECT_FALSE(button.m_Status);
    }
}

}  // namespace
