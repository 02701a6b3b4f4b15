/*
 * Checks that the static front passes requests on to the installed provider and answers them
 * itself with failure when there is none. The provider is shared by the whole process, so the
 * second test installs its own through a scoped helper that removes it at the end.
 */
#include <gtest/gtest.h>

#include "platform/ScriptedGameService.h"

namespace {

using platform::GameServices;

TEST(GameServicesTest, WithoutAServiceEveryRequestFailsAtOnce) {
    GameServices::SetProvider(nullptr);
    EXPECT_FALSE(GameServices::IsAuthenticated());
    std::vector<bool> answers;
    GameServices::Authenticate([&](bool ok) { answers.push_back(ok); });
    GameServices::ReportScore(100, "board", [&](bool ok) { answers.push_back(ok); });
    // An empty callback must be accepted; it adds nothing to the answers, so two are expected from
    // three requests.
    GameServices::Authenticate({});
    GameServices::ShowLeaderboardUI();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

TEST(GameServicesTest, RequestsReachTheInstalledService) {
    testing_support::ScopedGameService service;
    service->answerAtOnce = false;
    bool answered = false, outcome = false;
    GameServices::Authenticate([&](bool ok) {
        answered = true;
        outcome = ok;
    });
    EXPECT_FALSE(answered);  // the service answers when it chooses
    ASSERT_EQ(service->pendingSignIns.size(), 1u);
    // The scripted service leaves its sign-in state alone for a held request, so the test sets it
    // before answering.
    service->authenticated = true;
    service->pendingSignIns[0](true);
    EXPECT_TRUE(answered && outcome);
    EXPECT_TRUE(GameServices::IsAuthenticated());

    GameServices::ReportScore(4200, "L13");
    GameServices::ShowLeaderboardUI();
    ASSERT_EQ(service->reported.size(), 1u);
    EXPECT_EQ(service->reported[0].score, 4200);
    EXPECT_EQ(service->reported[0].leaderboardId, "L13");
    EXPECT_EQ(service->leaderboardShows, 1);
}

}  // namespace
