// The menu scene's gift popup with the real scene: each opening of the menu checks the day, so
// coming back to the menu on the same day gives nothing and the next day gives the next gift.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/DateTime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CoreTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/online/OnlineTypes.h"
#include "game/screens/DailyRewardManager.h"
#include "game/weapons/BlockCurrency.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineFixture.h"
#include "support/WidgetClicks.h"

namespace {

using engine::DateTime;
using game::DailyRewardManager;

// Drives the menu scene's daily gift with a controlled date. The constructor registers the game's
// types before the engine systems go in, and points the manager's static clock at the fixture's
// `now`. A test then calls OpenMenu with a date and compares the returned snapshot of balance and
// popup with what the earlier visits lead to. Visits within one test build on each other through
// the stored prefs, so their order matters.
class DailyRewardScenario : public testing_support::EngineFixture {
protected:
    DailyRewardScenario() {
        auto& registry = engine::TypeRegistry::Instance();
        game::RegisterCoreTypes(registry);
        game::RegisterFlowTypes(registry);
        game::RegisterOnlineTypes(registry);
        engine::InstallEngineSystems(*engine);
        engine::Input::Reset();
        // The lambda reads `now` at each call, so changing the field moves the game's date without
        // setting the clock again.
        DailyRewardManager::clock = [this] { return now; };
    }
    ~DailyRewardScenario() override {
        // The clock is static and outlives the fixture; left in place, its captured `this` would
        // dangle in the next test.
        DailyRewardManager::clock = nullptr;
        engine::Input::Reset();
    }

    struct Visit {
        int balance;
        bool popupShown;
        std::string rewardText;
    };
    /// Opens the menu at `when` and runs its first frames.
    Visit OpenMenu(const DateTime& when) {
        // Set before the load, because the scene checks the day as it starts up.
        now = when;
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));
        Step(3);
        // Read after the three frames, so a gift given on this visit is already counted.
        Visit v{game::BlockCurrency::Balance(), false, ""};
        if (engine::GameObject::Find("DailyRewardPopUp")) {
            v.popupShown = true;
            if (engine::GameObject* text = engine::GameObject::Find("RewardText"))
                v.rewardText = text->GetComponent<engine::Text>()->text;
        }
        return v;
    }
    // Joins the error-level log entries, one per line; empty when there were none, so a failed
    // comparison prints the messages themselves.
    std::string Errors() {
        std::string text;
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error) text += e.text + "\n";
        return text;
    }

    DateTime now;
    testing_support::AnalyticsRecorder analytics;
};

TEST_F(DailyRewardScenario, ASecondGiftTheSameDayIsRefusedAndTheNextDayGivesTheNextOne) {
    engine::Prefs::SetInt(game::BlockCurrency::Data, 5);
    Visit first = OpenMenu({2026, 12, 31, 10});
    EXPECT_TRUE(first.popupShown);
    EXPECT_EQ(first.rewardText, "+ 10 cubes");
    EXPECT_EQ(first.balance, 15);

    Visit again = OpenMenu({2026, 12, 31, 22});
    EXPECT_FALSE(again.popupShown) << "no second gift on the same day";
    EXPECT_EQ(again.balance, 15);

    // Day two of the cycle gives 20, so 15 + 20 = 35.
    Visit nextDay = OpenMenu({2027, 1, 1, 8});
    EXPECT_TRUE(nextDay.popupShown) << "the turn of the year continues the cycle";
    EXPECT_EQ(nextDay.rewardText, "+ 20 cubes");
    EXPECT_EQ(nextDay.balance, 35);
    EXPECT_EQ(engine::Prefs::GetInt(DailyRewardManager::kDayCounter), 2);

    // January 2 is skipped, so the gift falls back to 10: 35 + 10 = 45.
    Visit gap = OpenMenu({2027, 1, 3, 8});
    EXPECT_EQ(gap.rewardText, "+ 10 cubes") << "a missed day starts the cycle again";
    EXPECT_EQ(gap.balance, 45);
    // Four visits but three events: the refused one reports nothing.
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"Reward Day 1", "Reward Day 2", "Reward Day 1"}));
    EXPECT_EQ(Errors(), "");
}

TEST_F(DailyRewardScenario, TheCollectButtonClosesThePopupAndShowsTheBalance) {
    OpenMenu({2026, 3, 1});
    auto* manager = engine::FindObjectOfType<DailyRewardManager>(true);
    ASSERT_NE(manager, nullptr);
    engine::GameObject* collect = engine::GameObject::Find("Collect");
    ASSERT_NE(collect, nullptr);
    ASSERT_TRUE(testing_support::ClickWidget(*engine, collect, 0.02f));
    EXPECT_EQ(engine::GameObject::Find("DailyRewardPopUp"), nullptr);
    // No balance is seeded in this test, so the total is the first gift alone.
    EXPECT_EQ(manager->earnedCubesText->text, "x 10");
}

}  // namespace
