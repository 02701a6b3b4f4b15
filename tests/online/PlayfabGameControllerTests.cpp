#include "BackendFixture.h"
#include "game/flow/ILevelRewards.h"

using namespace online_testing;

namespace {

using PlayfabGameControllerTest = BackendFixture;

TEST_F(PlayfabGameControllerTest, NewDeviceLogsInAsksForANameAndKeepsItsAccount) {
    StartBackend();
    auto* c = MakeController();
    Step();
    EXPECT_TRUE(loading->activeSelf()) << "the loading panel shows until the login answers";
    ASSERT_TRUE(StepUntil([&] { return namePanel->activeSelf(); }));
    EXPECT_TRUE(c->loggedIn());
    EXPECT_FALSE(loading->activeSelf());

    c->SetPlayerDisplayName("BlockHead");
    ASSERT_TRUE(StepUntil([&] { return referral->activeSelf(); }));
    EXPECT_FALSE(namePanel->activeSelf());

    // Another install takes the name: refused, panel kept open.
    engine::Prefs::DeleteKey("BackendInstallSecret");
    BackendClient::Instance().Reset();
    bool refused = false;
    BackendClient::Instance().LoginWithCustomId("other-device", true, nullptr, [&](const auto&) {
        c->SetPlayerDisplayName("BlockHead");
    }, [](const std::string&) {});
    namePanel->SetActive(true);
    ASSERT_TRUE(StepUntil([&] {
        refused = c->UserNoticeText->text == "*Name is already exist.";
        return refused;
    }));
    EXPECT_TRUE(namePanel->activeSelf());
}

TEST_F(PlayfabGameControllerTest, LevelAwardIsBookedOncePerCompletionAndShownAsTheServerHasIt) {
    StartBackend();
    auto* c = MakeController();
    ASSERT_TRUE(StepUntil([&] { return c->loggedIn(); }));
    Settle();
    c->AddTavro(5, "Add 5 Tavro", false, "level1-completion-1");
    ASSERT_TRUE(StepUntil([&] { return c->TotalTavro == 5.0f; }));
    c->AddTavro(5, "Add 5 Tavro", false, "level1-completion-1");  // the same completion again
    c->AddTavro(500, "Add 500 Tavro", false, "level1-completion-2");
    Settle();
    EXPECT_FLOAT_EQ(c->TotalTavro, 10.0f) << "the server's amount, once per completion";
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("tavro"), 10.0f);

    // A withdrawal whose answer arrives twice is booked once; one above the balance is refused.
    int answers = 0, booked = 0;
    auto done = [&](bool ok, const std::string&) {
        ++answers;
        booked += ok;
    };
    c->WithdrawTavro("player@example.test", "0xabc", 2.5f, "req-1", done);
    c->WithdrawTavro("player@example.test", "0xabc", 2.5f, "req-1", done);
    c->WithdrawTavro("player@example.test", "0xabc", 50.0f, "req-2", done);
    ASSERT_TRUE(StepUntil([&] { return answers == 3; }));
    Settle();
    EXPECT_EQ(booked, 2) << "the repeat is acknowledged, the overdraft refused";
    EXPECT_FLOAT_EQ(c->TotalTavro, 7.5f);
}

TEST_F(PlayfabGameControllerTest, TheLevelEndsAwardIsBookedOncePerLevelThroughItsSeam) {
    StartBackend();
    auto* c = MakeController();
    ASSERT_TRUE(StepUntil([&] { return c->loggedIn(); }));
    Settle();
    ASSERT_EQ(game::ILevelRewards::instance(), c);
    game::ILevelRewards::instance()->LevelFinished(3);
    ASSERT_TRUE(StepUntil([&] { return c->TotalTavro == 5.0f; }));
    game::ILevelRewards::instance()->LevelFinished(3);  // a replay of the same level
    game::ILevelRewards::instance()->LevelFinished(0);  // not a level
    Settle();
    EXPECT_FLOAT_EQ(c->TotalTavro, 5.0f) << "one award per level";
    game::ILevelRewards::instance()->LevelFinished(4);
    ASSERT_TRUE(StepUntil([&] { return c->TotalTavro == 10.0f; }));
    EXPECT_NE(game::PlayfabGameController::LevelAwardEventId(1), game::PlayfabGameController::LevelAwardEventId(11));
}

TEST_F(PlayfabGameControllerTest, RefusedRewardLeavesTheBalanceAlone) {
    StartBackend();
    auto* c = MakeController();
    ASSERT_TRUE(StepUntil([&] { return c->loggedIn(); }));
    Settle();
    c->AddPointFor("link", "https://maker.test/page");
    ASSERT_TRUE(StepUntil([&] { return c->Totalsats == 10; }));
    c->AddPointFor("link", "https://maker.test/page");
    c->AddPointFor("video", "");
    Settle();
    EXPECT_EQ(c->Totalsats, 10);
}

TEST_F(PlayfabGameControllerTest, UnreachableBackendAtStartHidesTheLoadingPanelAndRetries) {
    // Reserve a port, then free it: nothing listens there at first.
    StartBackend();
    const int port = boundPort;
    server->Stop();
    server.reset();
    auto* c = MakeController();
    ASSERT_TRUE(StepUntil([&] { return c->loginFailures() >= 2; }, 10s));
    EXPECT_FALSE(loading->activeSelf()) << "the player is not stuck behind the loading panel";
    EXPECT_FALSE(c->loggedIn());

    StartBackend(port);
    ASSERT_TRUE(StepUntil([&] { return c->loggedIn(); }, 10s));
    EXPECT_EQ(c->loginFailures(), 0);
}

}  // namespace
