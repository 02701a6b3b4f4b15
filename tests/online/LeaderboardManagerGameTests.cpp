/*
 * Checks the leaderboard panel and the level map's refresher against a scripted game service. The
 * service records sign-ins and reported scores, and its flags decide whether a sign-in succeeds
 * and whether it is answered at once. The panel tests read the recorded reports and the text of
 * the rows, while the refresher tests count lines in the log. The types are registered in the
 * fixture constructors, before SetUp or a test body adds components.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/flow/FlowTypes.h"
#include "game/online/LeaderboardManagerGame.h"
#include "game/online/LeaderboardUserDataManager.h"
#include "game/online/ServiceTypes.h"
#include "game/screens/NewLevelSelectManager.h"
#include "platform/ScriptedGameService.h"
#include "support/EngineFixture.h"

namespace {

class LeaderboardManagerGameTest : public testing_support::EngineFixture {
protected:
    LeaderboardManagerGameTest() { game::RegisterServiceTypes(engine::TypeRegistry::Instance()); }
    testing_support::ScopedGameService service;
};

// The rounds share one panel and depend on their order. Level 13 makes its board the current one,
// and levels 14 and 0 then report to that same board because they select none of their own.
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
        // Emptied in each round so that entry 0 is this round's report and a size of 1 proves that
        // exactly one was sent.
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
    // Both flags are needed: with only the first one cleared, a new sign-in could succeed and let
    // the score through.
    service->signInSucceeds = false;
    service->reported.clear();
    panel->ReportLevelScore(2, 10);
    EXPECT_TRUE(service->reported.empty());
}

TEST_F(LeaderboardManagerGameTest, TheListShowsRanksThenNamesAndTheOwnRow) {
    auto* panel = Make("Leaderboard")->AddComponent<game::LeaderboardManagerGame>();
    // The list below has five entries for these four rows. The first three rows show the list, and
    // the last is kept for the player, so the fourth entry's rank must not appear there.
    for (int row = 0; row < 4; ++row) {
        panel->leaderboardRanks.emplace_back(Make("Rank")->AddComponent<engine::Text>());
        panel->leaderboardNames.emplace_back(Make("Name")->AddComponent<engine::Text>());
        panel->leaderboardScores.emplace_back(Make("Score")->AddComponent<engine::Text>());
    }
    Step();
    panel->rankList = {1, 2, 3, 4, 5};
    panel->scoreList = {"900", "800", "700", "600", "500"};
    panel->nameIDList = {"p1", "p2"};
    struct Case {
        bool signedIn;
        long long playerScore;
        const char* firstName;
        const char* ownRank;
        const char* ownScore;
    };
    // Signed out, the first name reads "No data" and the player's row is empty. Signed in, a
    // playerScore of -1 leaves the own rank empty, while 7 fills it with "7°".
    for (const Case& c : {Case{false, 7, "No data", "", ""}, Case{true, -1, "name of p1", "", "No data"},
                          Case{true, 7, "name of p1", "7°", "No data"}}) {
        SCOPED_TRACE(std::to_string(c.signedIn) + " " + std::to_string(c.playerScore));
        service->authenticated = c.signedIn;
        panel->playerScore = c.playerScore;
        panel->OpenLeaderboard();
        EXPECT_EQ(panel->leaderboardRanks[2]->text, "3°");
        EXPECT_TRUE(panel->leaderboardRanks[3]->text == c.ownRank) << "three rows of the list, the fourth is the player's";
        EXPECT_EQ(panel->leaderboardNames[0]->text, c.firstName);
        EXPECT_EQ(panel->leaderboardScores[3]->text, c.ownScore);
    }
    EXPECT_EQ(service->usersAskedFor.size(), 2u) << "names are asked for only when signed in";
}

/// The map's refresher over a level-select manager that counts the refreshes it is asked for.
class LeaderboardRefreshTest : public LeaderboardManagerGameTest {
protected:
    LeaderboardRefreshTest() { game::RegisterFlowTypes(engine::TypeRegistry::Instance()); }
    void SetUp() override { Make("LevelSelectManager")->AddComponent<game::NewLevelSelectManager>(); }
    // Counts refreshes by their log line, so a change to that message breaks the count without any
    // change in behaviour. Clearing the log sets the count back to 0.
    int Refreshes() {
        int n = 0;
        for (const auto& e : log->Entries())
            if (e.text.find("Getting leaderboard data") != std::string::npos) ++n;
        return n;
    }
    game::LeaderboardUserDataManager* Refresher(float period) {
        engine::GameObject* holder = Make("Leaderboards");
        // The holder is inactive while the component is added, so the period is already set when
        // the refresher wakes. Added to an active object, it could wake with its default period.
        holder->SetActive(false);
        auto* refresher = holder->AddComponent<game::LeaderboardUserDataManager>();
        refresher->timeToRefresh = period;
        holder->SetActive(true);
        return refresher;
    }
};

TEST_F(LeaderboardRefreshTest, OnceSignedInTheMapRefreshesAtOnceAndThenEveryPeriod) {
    struct Case {
        const char* name;
        bool signedIn, succeeds;
        float period;
        // With a period of 2 s the refreshes fall at the first frame and near 2 and 4 s, which
        // makes 3 within five seconds; the next would come near 6 s. A refused sign-in starts no
        // timer, and a period of 0 stops after the first refresh.
        int afterFirstFrame, afterFiveSeconds;
    } cases[] = {
        {"already signed in", true, true, 2.0f, 1, 3},
        {"signs in at wake", false, true, 2.0f, 1, 3},
        {"sign-in refused", false, false, 2.0f, 0, 0},
        {"a period of 0 refreshes once, not every frame", true, true, 0.0f, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        service->authenticated = c.signedIn;
        service->signInSucceeds = c.succeeds;
        game::LeaderboardUserDataManager* refresher = Refresher(c.period);
        Step();
        EXPECT_EQ(Refreshes(), c.afterFirstFrame);
        RunFor(5.0f);
        EXPECT_EQ(Refreshes(), c.afterFiveSeconds);
        // The list counts from 0, so index 5 belongs to level 6 and index 11 to level 12.
        ASSERT_EQ(refresher->leaderboardIds.size(), 12u);
        EXPECT_EQ(refresher->leaderboardIds[5], game::LeaderboardIds::ForLevel(6)) << "level 6 keeps its own board";
        EXPECT_EQ(refresher->leaderboardIds[11], game::LeaderboardIds::ForLevel(12));
        // A refresher left alive would keep writing log lines into the next round's count.
        engine::Object::Destroy(refresher->gameObject());
        Step();
    }
}

TEST_F(LeaderboardRefreshTest, ASignInAnsweredAfterTheMapIsGoneRefreshesNothing) {
    // The service now holds the sign-in callback in pendingSignIns, which lets the test answer
    // after the refresher is destroyed.
    service->answerAtOnce = false;
    game::LeaderboardUserDataManager* refresher = Refresher(2.0f);
    Step();
    ASSERT_EQ(service->pendingSignIns.size(), 1u);
    engine::Object::Destroy(refresher->gameObject());
    Step();
    service->pendingSignIns[0](true);
    // Longer than the 2 s period, so both an immediate refresh and a wrongly started timer would
    // show up in the log.
    RunFor(3.0f);
    EXPECT_EQ(Refreshes(), 0);
}

}  // namespace
