/*
 * Drives the leaderboard screen through its own entry points, opening it, clicking named buttons,
 * paging and pressing back, and checks the state a player would notice. The cubes test joins the
 * plus button, the ads manager on the scripted SDK and the BlockCurrency balance, which may move
 * just when the ad ends as rewarded. Frames are stepped between an action and its check, because
 * ad answers arrive over later frames.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/BackButton.h"
#include "game/online/AllLeaderboardsManager.h"
#include "game/online/LeaderboardManagerGame.h"
#include "game/weapons/BlockCurrency.h"
#include "support/EngineFixture.h"
#include "AdsFixture.h"

namespace {

class AllLeaderboardsManagerTest : public testing_support::EngineFixture {};

TEST_F(AllLeaderboardsManagerTest, TheBackKeyClosesTheOpenScreen) {
    engine::GameObject* object = Make("Leaderboards");
    // Opening has to switch the object on by itself, so it starts inactive.
    object->SetActive(false);
    auto* screen = object->AddComponent<game::AllLeaderboardsManager>();
    screen->OpenAllLeaderboard();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(game::BackButton::TopPopup(), screen);
    Step();
    EXPECT_EQ(game::AllLeaderboardsManager::_ALM.get(), screen);

    game::BackButton::Press();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(game::BackButton::Count(), 0);
}

}  // namespace

namespace {

TEST_F(AllLeaderboardsManagerTest, ThePlusCubesButtonPaysOnTheAdsRewardOnlyAndOncePerPress) {
    testing_support::ScopedAds ads;
    engine::GameObject* object = Make("Leaderboards");
    auto* screen = object->AddComponent<game::AllLeaderboardsManager>();
    auto* plus = Make("Plus")->AddComponent<engine::Button>();
    screen->plusCubesButtons = plus;
    screen->rewaredCubes = 25;
    Step();
    // Reopening three times would expose a payout hooked to the button once per opening: one press
    // would then pay 25 several times over and miss the exact balance below.
    for (int i = 0; i < 3; ++i) {
        screen->CloseAllLeaderboard();
        screen->OpenAllLeaderboard();
    }
    const int start = game::BlockCurrency::Balance();
    plus->Press();
    Step(5);
    EXPECT_EQ(game::BlockCurrency::Balance(), start) << "no ads manager, no ad: no cubes";

    auto* manager = testing_support::ScopedAds::Start();
    using platform::AdEnding;
    struct Case {
        AdEnding ending;
        int gained;
    };
    // The two unpaid endings run first, so a reward left pending by either would surface as more
    // than 25 in the rewarded round.
    for (const Case c : {Case{AdEnding::ClosedEarly, 0}, Case{AdEnding::DisplayFailed, 0}, Case{AdEnding::Rewarded, 25}}) {
        SCOPED_TRACE(static_cast<int>(c.ending));
        testing_support::ScopedAds::Rewarded().ending = c.ending;
        for (int i = 0; i < 200 && !manager->IsRewardedAdReady(); ++i) Step();
        ASSERT_TRUE(manager->IsRewardedAdReady());
        const int before = game::BlockCurrency::Balance();
        plus->Press();
        for (int i = 0; i < 200 && manager->IsRewardedAdShowing(); ++i) Step();
        // A few more frames, so that a payout arriving after the ad has closed is still counted.
        Step(5);
        EXPECT_EQ(game::BlockCurrency::Balance(), before + c.gained);
    }
}

TEST_F(AllLeaderboardsManagerTest, LevelButtonsAndPagingPickTheLevelsBoard) {
    auto* screen = Make("Leaderboards")->AddComponent<game::AllLeaderboardsManager>();
    screen->info = Make("Info")->AddComponent<engine::Text>();
    screen->messageLog = Make("Log")->AddComponent<engine::Text>();
    Step();
    auto click = [&](const char* name) {
        engine::GameObject* button = Make(name);
        screen->OnClick(button);
    };
    click("Lvl1Btn");  // already selected: only the info text
    EXPECT_EQ(screen->messageLog->text, "");
    EXPECT_EQ(screen->info->text, "Level 1");
    click("Lvl6Btn");
    EXPECT_EQ(screen->leaderboardID, game::LeaderboardIds::ForLevel(6));
    EXPECT_EQ(screen->messageLog->text, "Getting leaderboard Level6...\n");
    // Paging from level 6 lands on level 1 and must move the number, the board id and the info
    // text together.
    screen->pageChange();
    EXPECT_EQ(screen->currentLevel, 1);
    EXPECT_EQ(screen->leaderboardID, game::LeaderboardIds::ForLevel(1));
    EXPECT_EQ(screen->info->text, "Level 1");
    click("LdrBrdWeekBtn");
    EXPECT_EQ(screen->currentMode, "Week");
}

}  // namespace
