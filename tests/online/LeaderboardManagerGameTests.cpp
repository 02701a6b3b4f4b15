#include <gtest/gtest.h>

#include "game/online/LeaderboardManagerGame.h"
#include "game/online/ServiceTypes.h"
#include "platform/ScriptedGameService.h"
#include "support/EngineFixture.h"

namespace {

class LeaderboardManagerGameTest : public testing_support::EngineFixture {
protected:
    LeaderboardManagerGameTest() { game::RegisterServiceTypes(engine::TypeRegistry::Instance()); }
    testing_support::ScopedGameService service;
};

TEST_F(LeaderboardManagerGameTest, AResultGoesToItsLevelsBoardOnceSignedIn) {
    auto* panel = Make("Leaderboard")->AddComponent<game::LeaderboardManagerGame>();
    Step();
    EXPECT_EQ(service->authenticateCalls, 1) << "the panel signs in when it starts";
    struct Case {
        int level;
        std::string board;
    };
    // Outside 1 to 13 the panel's current board is kept.
    for (const Case& c : {Case{3, game::LeaderboardIds::ForLevel(3)},
                          {13, game::LeaderboardIds::ForLevel(13)},
                          {14, game::LeaderboardIds::ForLevel(13)},
                          {0, game::LeaderboardIds::ForLevel(13)}}) {
        SCOPED_TRACE(c.level);
        service->reported.clear();
        panel->ReportLevelScore(c.level, 1200);
        ASSERT_EQ(service->reported.size(), 1u);
        EXPECT_EQ(service->reported[0].leaderboardId, c.board);
        EXPECT_EQ(service->reported[0].score, 1200);
    }
    EXPECT_EQ(game::LeaderboardIds::ForLevel(13).size(), 18u);
    EXPECT_NE(game::LeaderboardIds::ForLevel(6), game::LeaderboardIds::ForLevel(7));

    // Signed out and refused: nothing is reported.
    service->authenticated = false;
    service->signInSucceeds = false;
    service->reported.clear();
    panel->ReportLevelScore(2, 10);
    EXPECT_TRUE(service->reported.empty());
}

}  // namespace
