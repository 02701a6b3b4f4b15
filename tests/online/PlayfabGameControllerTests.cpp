#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "game/online/OnlineTypes.h"
#include "game/online/PlayfabGameController.h"
#include "platform/backend/BackendServer.h"
#include "support/EngineFixture.h"

using namespace std::chrono_literals;
using game::BackendClient;
using game::PlayfabGameController;

namespace {

/// The real backend program's store and server on a loopback port, and a controller in a scene.
class PlayfabGameControllerTest : public testing_support::EngineFixture {
protected:
    PlayfabGameControllerTest() {
        game::RegisterOnlineTypes(engine::TypeRegistry::Instance());
        BackendClient::Instance().Reset();
        PlayfabGameController::Instance = {};
        PlayfabGameController::EarnSatBool = false;
    }
    ~PlayfabGameControllerTest() override {
        if (server) server->Stop();
        BackendClient::Instance().Reset();
        BackendClient::Instance().SetBaseUrl(BackendClient::DefaultBaseUrl());
    }

    void StartBackend(int port = 0) {
        store = std::make_unique<platform::backend::BackendStore>(folder.path() + "/backend.sqlite");
        server = std::make_unique<platform::backend::BackendServer>(*store);
        boundPort = server->Start("127.0.0.1", port);
        ASSERT_GT(boundPort, 0);
        BackendClient::Instance().SetBaseUrl("http://127.0.0.1:" + std::to_string(boundPort));
    }

    PlayfabGameController* MakeController() {
        auto* object = Make("Backend");
        loading = Make("Loading");
        namePanel = Make("NamePanel");
        referral = Make("Referral");
        namePanel->SetActive(false);
        referral->SetActive(false);
        auto* notice = Make("Notice")->AddComponent<engine::Text>();
        auto* c = object->AddComponent<PlayfabGameController>();
        c->loding_canva = engine::Ref<engine::GameObject>(loading);
        c->UserNamePanel = engine::Ref<engine::GameObject>(namePanel);
        c->ReferralPanel = engine::Ref<engine::GameObject>(referral);
        c->UserNoticeText = engine::Ref<engine::Text>(notice);
        c->retrySeconds = 0.5f;
        return c;
    }

    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = 5s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step(1, 0.02f);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    /// Lets the calls in flight finish.
    void Settle() {
        const auto end = std::chrono::steady_clock::now() + 300ms;
        while (std::chrono::steady_clock::now() < end) {
            Step(1, 0.02f);
            std::this_thread::sleep_for(2ms);
        }
    }

    testing_support::TempFolder folder;
    std::unique_ptr<platform::backend::BackendStore> store;
    std::unique_ptr<platform::backend::BackendServer> server;
    int boundPort = 0;
    engine::GameObject* loading = nullptr;
    engine::GameObject* namePanel = nullptr;
    engine::GameObject* referral = nullptr;
};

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
