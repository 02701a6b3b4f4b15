#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/core/BackButton.h"
#include "game/online/AllLeaderboardsManager.h"
#include "support/EngineFixture.h"

namespace {

class AllLeaderboardsManagerTest : public testing_support::EngineFixture {};

TEST_F(AllLeaderboardsManagerTest, TheBackKeyClosesTheOpenScreen) {
    engine::GameObject* object = Make("Leaderboards");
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
