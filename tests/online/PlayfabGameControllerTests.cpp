/*
 * Runs the game controller and its backend client against a test server, from the first login
 * through names, level awards, withdrawals and link points to lost secrets and an unreachable
 * server. A test starts the backend, makes the controller and steps frames until the login is
 * answered, since replies arrive only while frames run. The tests can also reach the server's side
 * directly: store holds the accounts, and now is the clock that the level rules read.
 * BackendClient is a single shared instance, so playing another install means resetting it and
 * changing the stored secret.
 */
#include <sys/stat.h>

#include "BackendFixture.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Graphic.h"
#include "game/flow/ILevelRewards.h"
#include "game/screens/Toast.h"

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
    // Without the secret and the old session, the next login counts as a different install. The
    // same controller then asks for the name on behalf of the second account.
    BackendClient::Instance().Reset();
    bool refused = false;
    BackendClient::Instance().LoginWithCustomId("other-device", true, nullptr, [&](const auto&) {
        c->SetPlayerDisplayName("BlockHead");
    }, [](const std::string&) {});
    // The first name was accepted and closed the panel, so it is opened again here. Otherwise the
    // check that a refusal leaves it open would have nothing to show.
    namePanel->SetActive(true);
    ASSERT_TRUE(StepUntil([&] {
        refused = c->UserNoticeText->text == "*Name is already exist.";
        return refused;
    }));
    EXPECT_TRUE(namePanel->activeSelf());
}

TEST_F(PlayfabGameControllerTest, TheLevelEndsAwardNeedsAPlayedLevelAndIsBookedOnce) {
    StartBackend();
    auto* c = MakeController();
    ASSERT_TRUE(StepUntil([&] { return c->loggedIn(); }));
    Settle();
    ASSERT_EQ(game::ILevelRewards::instance(), c);
    // Goes through the interface, as a level would, and settles so that the server's answer is in
    // before the balance is read.
    auto finish = [&](int level) {
        game::ILevelRewards::instance()->LevelFinished(level);
        Settle();
    };
    finish(3);
    EXPECT_EQ(c->TotalTavroMicro, 0) << "no start of the level on the server";
    c->LevelStarted(3);
    Settle();
    finish(3);
    EXPECT_EQ(c->TotalTavroMicro, 0) << "finished sooner than the level can be played";
    // Moves the server's clock forward by the shortest allowed playing time. The refused early
    // finish has not used up the start, so the same start now earns the award.
    now += store->table().minLevelSeconds;
    finish(3);
    EXPECT_EQ(c->TotalTavroMicro, 5'000'000);
    finish(3);  // a replay of the same level
    finish(0);  // not a level
    EXPECT_EQ(c->TotalTavroMicro, 5'000'000) << "one award per level";
    // The balance is kept in whole millionths, and the preference holds it in units: 5,000,000
    // becomes 5.0.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("tavro"), 5.0f);
    EXPECT_EQ(game::PlayfabGameController::AwardLevelOf("Sniper1"), 13);
    EXPECT_EQ(game::PlayfabGameController::AwardLevelOf("LevelExt-6"), 12);
    EXPECT_EQ(game::PlayfabGameController::AwardLevelOf("LevelSelect"), -1);

    // A withdrawal asked twice under one id is booked once and answers the booked amount; one
    // above the balance is refused.
    std::vector<std::int64_t> answers;
    // A refusal is stored as -1, which no booked amount can be, so a single list tells both
    // outcomes apart.
    auto done = [&](bool ok, const std::string&, std::int64_t amount) { answers.push_back(ok ? amount : -1); };
    c->WithdrawTavro("player@example.test", "0xabc", 2'500'001, "req-1", done);
    c->WithdrawTavro("player@example.test", "0xabc", 2'500'001, "req-1", done);
    // 50,000,000 is above the balance both before and after the first withdrawal, so it is refused
    // in whatever order the server handles the three calls.
    c->WithdrawTavro("player@example.test", "0xabc", 50'000'000, "req-2", done);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));
    Settle();
    std::sort(answers.begin(), answers.end());  // the replies may come in any order
    EXPECT_EQ(answers, (std::vector<std::int64_t>{-1, 2'500'001, 2'500'001}));
    // 5,000,000 less one booking of 2,500,001 leaves 2,499,999. A second booking under req-1 would
    // not be covered by that.
    EXPECT_EQ(c->TotalTavroMicro, 2'499'999) << "exact to the millionth";
    // Reads the balance on the server's side as well. Logging in with this device's id and secret,
    // without creating an account, leads to the same account the controller uses.
    EXPECT_EQ(store->TavroMicro(store->AccountForTicket(store->LoginWithCustomId(
                                        engine::SystemInfo::deviceUniqueIdentifier(), BackendClient::InstallSecret(),
                                        false).ticket).value_or(0)),
              2'499'999);
}

TEST_F(PlayfabGameControllerTest, AWithdrawalsOutcomeShowsOnThePopupMessage) {
    // The toasts as the interface root holds them: a short toast and the popup message.
    auto label = [&](const char* name) {
        engine::GameObject* g = engine::GameObject::Create(name);
        // Labels start hidden, so an active object later means that a message was shown.
        g->SetActive(false);
        auto* ui = g->AddComponent<game::ToastUI>();
        ui->_infoMessage = g->AddComponent<engine::Text>();
        return ui;
    };
    game::ToastUI* shortToast = label("Toast");
    game::ToastUI* popup = label("ToastPopup");
    engine::GameObject* holder = engine::GameObject::Create("Toasts");
    auto* controller = holder->AddComponent<game::ToastUIController>();
    controller->toastUI = shortToast;
    controller->PopUpUI = popup;
    holder->AddComponent<game::Toast>()->ToastUIController_ = controller;

    StartBackend();
    auto* c = MakeController();
    ASSERT_TRUE(StepUntil([&] { return c->loggedIn(); }));
    Settle();
    int answers = 0;
    auto done = [&](bool, const std::string&, std::int64_t) { ++answers; };
    // The account is new and has earned nothing, so a withdrawal of 1,000,000 has no balance to
    // cover it.
    c->WithdrawTavro("", "0xabc", 1'000'000, "req-poor", done);
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "a refusal is told to the player";
    EXPECT_FALSE(popup->_infoMessage->text.empty());
    EXPECT_NE(popup->_infoMessage->text, "Withdraw Success");
    EXPECT_FALSE(shortToast->gameObject()->activeSelf()) << "withdrawals use the popup message";

    // Hidden again, or the popup left over from the refusal would satisfy the check on the paid
    // withdrawal.
    popup->gameObject()->SetActive(false);
    c->LevelStarted(3);
    Settle();
    now += store->table().minLevelSeconds;
    game::ILevelRewards::instance()->LevelFinished(3);
    Settle();
    ASSERT_EQ(c->TotalTavroMicro, 5'000'000);
    c->WithdrawTavro("", "0xabc", 1'000'000, "req-paid", done);
    ASSERT_TRUE(StepUntil([&] { return answers == 2; }));
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->_infoMessage->text, "Withdraw Success");
}

TEST_F(PlayfabGameControllerTest, OnlyTheMenusLinksPay) {
    StartBackend();
    auto* c = MakeController();
    ASSERT_TRUE(StepUntil([&] { return c->loggedIn(); }));
    Settle();
    // The replies may come in any order: each call writes its own slot.
    std::vector<int> booked(4, -1);
    // The index is captured by value because heard has returned by the time the reply comes; only
    // the booked list, which lives for the whole test, is captured by reference. A slot still at
    // -1 means that no reply arrived.
    auto heard = [&booked](size_t i) { return [&booked, i](bool ok) { booked[i] = ok ? 1 : 0; }; };
    c->AddPointFor("link", store->table().followLinks[0], heard(0));
    // Waits for the first booking, so the second call is certain to be a repeat. The repeat
    // answers true but adds nothing, and the total stays at 10.
    ASSERT_TRUE(StepUntil([&] { return c->Totalsats == 10; }));
    c->AddPointFor("link", store->table().followLinks[0], heard(1));  // booked before: still done
    c->AddPointFor("link", "https://maker.test/page", heard(2));
    c->AddPointFor("video", "", heard(3));
    c->AddCoinsToGame(5000);  // coins are not a server event
    Settle();
    EXPECT_EQ(booked, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(c->Totalsats, 10);
}

TEST_F(PlayfabGameControllerTest, ALostOrDamagedSecretLogsInToANewAccountAndSaysSo) {
    StartBackend();
    auto* c = MakeController();
    ASSERT_TRUE(StepUntil([&] { return c->loggedIn(); }));
    Settle();
    const auto first = engine::Prefs::GetString("BackendInstallSecret");
    for (const char* stored : {"", "not-hex"}) {
        SCOPED_TRACE(stored);
        engine::Prefs::SetString("BackendInstallSecret", stored);
        BackendClient::Instance().Reset();
        // Cleared in each round so that the warning found below belongs to this login.
        log->Clear();
        std::string player;
        bool created = false;
        BackendClient::Instance().LoginWithCustomId(engine::SystemInfo::deviceUniqueIdentifier(), true, nullptr,
                                                    [&](const BackendClient::Json& data) {
                                                        player = data["PlayFabId"].get<std::string>();
                                                        created = data["NewlyCreated"].get<bool>();
                                                    },
                                                    [](const std::string&) {});
        ASSERT_TRUE(StepUntil([&] { return !player.empty(); })) << "not locked out";
        EXPECT_TRUE(created);
        // The login has replaced the damaged value with a fresh secret, and it does not fall back
        // to the one that opened the first account.
        EXPECT_NE(engine::Prefs::GetString("BackendInstallSecret"), first);
        EXPECT_TRUE(log->Contains("a new one is made", engine::LogLevel::Warning)) << "the log says why the account is new";
    }
    // The word struct is required here, since a function named stat hides the type of the same
    // name. The mask 0777 keeps only the permission bits, and 0600 means read and write for the
    // owner alone.
    struct stat file {};
    ASSERT_EQ(::stat((prefsFolder.path() + "/" + engine::PrefsStore::FileName).c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600u) << "the store that holds the secret is the owner's only";
}

TEST_F(PlayfabGameControllerTest, UnreachableBackendAtStartHidesTheLoadingPanelAndRetries) {
    // Reserve a port, then free it: nothing listens there at first.
    StartBackend();
    // Copied while the server still runs, because the restart below must use the address the
    // controller keeps trying.
    const int port = boundPort;
    server->Stop();
    server.reset();
    auto* c = MakeController();
    // Two failures prove that a retry took place; one could be the first attempt alone.
    ASSERT_TRUE(StepUntil([&] { return c->loginFailures() >= 2; }, 10s));
    EXPECT_FALSE(loading->activeSelf()) << "the player is not stuck behind the loading panel";
    EXPECT_FALSE(c->loggedIn());

    StartBackend(port);
    ASSERT_TRUE(StepUntil([&] { return c->loggedIn(); }, 10s));
    // A successful login sets the failure count back to 0.
    EXPECT_EQ(c->loginFailures(), 0);
}

}  // namespace
