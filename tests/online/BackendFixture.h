#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "engine/system/SystemInfo.h"
#include "game/online/OnlineTypes.h"
#include "game/online/PlayfabGameController.h"
#include "platform/backend/BackendServer.h"
#include "support/EngineFixture.h"

namespace online_testing {

using namespace std::chrono_literals;
using game::BackendClient;
using game::PlayfabGameController;

/// The real backend program's store and server on a loopback port, and a controller in a scene.
class BackendFixture : public testing_support::EngineFixture {
protected:
    BackendFixture() {
        game::RegisterOnlineTypes(engine::TypeRegistry::Instance());
        BackendClient::Instance().Reset();
        PlayfabGameController::Instance = {};
        PlayfabGameController::EarnSatBool = false;
    }
    ~BackendFixture() override {
        if (server) server->Stop();
        BackendClient::Instance().Reset();
        BackendClient::Instance().SetBaseUrl(BackendClient::DefaultBaseUrl());
    }

    void StartBackend(int port = 0, platform::backend::Tables tables = {}) {
        store = std::make_unique<platform::backend::BackendStore>(folder.path() + "/backend.sqlite",
                                                                  [this] { return now.load(); }, std::move(tables));
        server = std::make_unique<platform::backend::BackendServer>(*store);
        boundPort = server->Start("127.0.0.1", port);
        ASSERT_GT(boundPort, 0);
        BackendClient::Instance().SetBaseUrl("http://127.0.0.1:" + std::to_string(boundPort));
    }

    /// Books the awards of the first `levels` levels on `account` as if each was played: its start,
    /// then its completion after the minimum play time on the server's clock.
    void AwardLevels(std::int64_t account, int levels, int first = 1) {
        std::string error;
        for (int i = first - 1; i < first - 1 + levels; ++i) {
            const platform::backend::Json event = {{"eventId", store->table().levelEvents[static_cast<std::size_t>(i)]}};
            store->RunScript(account, "levelStarted", event, error);
            now += store->table().minLevelSeconds;
            const auto booked = store->RunScript(account, "addTavro", event, error);
            EXPECT_TRUE(booked && (*booked)["success"].get<bool>()) << error;
        }
    }

    /// What the browser does with the payment login's address `url`: the payment page answers with
    /// its redirect, the deep link back to the game, which is returned ("" when it does not).
    std::string FollowPaymentLogin(const std::string& url) {
        httplib::Client browser("127.0.0.1", boundPort);
        auto res = browser.Get(url.substr(url.find("/v0/")).c_str());
        EXPECT_TRUE(res && res->status == 302) << "the payment page redirects";
        return res && res->status == 302 ? res->get_header_value("Location") : std::string();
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

    /// A controller logged in to a running backend, its first calls settled; `account` is its account.
    PlayfabGameController* LoggedInController(std::int64_t& account) {
        auto* c = MakeController();
        EXPECT_TRUE(StepUntil([&] { return c->loggedIn(); }));
        Settle();
        const auto again = store->LoginWithCustomId(engine::SystemInfo::deviceUniqueIdentifier(),
                                                    BackendClient::InstallSecret(), false);
        account = store->AccountForTicket(again.ticket).value_or(0);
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
    /// Lets the calls in flight finish, and the calls their replies make.
    void Settle() { EXPECT_TRUE(StepUntil([] { return BackendClient::Instance().inFlight() == 0; })); }

    testing_support::TempFolder folder;
    /// The server's clock; the server's threads read it, so it is declared before them.
    std::atomic<std::int64_t> now{platform::backend::SystemSeconds()};
    std::unique_ptr<platform::backend::BackendStore> store;
    std::unique_ptr<platform::backend::BackendServer> server;
    int boundPort = 0;
    engine::GameObject* loading = nullptr;
    engine::GameObject* namePanel = nullptr;
    engine::GameObject* referral = nullptr;
};

}  // namespace online_testing
