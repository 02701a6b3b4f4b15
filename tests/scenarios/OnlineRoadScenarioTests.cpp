// The satoshi cash-out as a player walks it, from the first scene to the menu with the backend
// program on a loopback port: the wallet screen's button opens the cash-out, the first withdraw
// opens the payment service's login in the browser, the next pays the day's cap, and the cooldown
// locks the button against a second withdrawal, also after a restart, until the server's next day.
#include <gtest/gtest.h>

#include <string>

#include "GameTypes.h"
#include "engine/EngineSetup.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/online/InternetChecking.h"
#include "game/online/InternetPing.h"
#include "game/online/TimeCashOutMnager.h"
#include "game/online/ZBDLoginController.h"
#include "online/BackendFixture.h"
#include "support/ProgramRestart.h"
#include "support/WidgetClicks.h"

namespace {

using engine::GameObject;
using game::BackendClient;
using game::PlayfabGameController;

class OnlineRoad : public online_testing::BackendFixture {
protected:
    OnlineRoad() {
        testing_support::RegisterGameTypes();
        engine::InstallEngineSystems(*engine);
        engine::Input::Reset();
        engine::Application::ClearOpenedURLs();
    }
    ~OnlineRoad() override {
        engine::Input::Reset();
        engine::Time::SetTimeScale(1.0f);
    }

    /// The account the game logs in to, with `links` rewarded links on it.
    std::int64_t Account(int links) {
        const auto login = store->LoginWithCustomId(engine::SystemInfo::deviceUniqueIdentifier(),
                                                    BackendClient::InstallSecret(), true);
        const auto id = store->AccountForTicket(login.ticket).value_or(0);
        EXPECT_GT(id, 0);
        std::string error;
        for (int i = 0; i < links; ++i)
            store->RunScript(id, "addPoint", {{"reason", "link"}, {"link", store->table().followLinks[i]}}, error);
        return id;
    }

    /// The first scene, its splash, then the menu once the login has answered; the notices that
    /// open by themselves are closed as a player closes them. The connection checks ask the
    /// backend, which is this test's internet.
    void BootToMenu() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
        ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Menu"; }));
        for (auto* check : engine::FindObjectsOfType<game::InternetChecking>(true))
            check->probeUrl = BackendClient::Instance().baseUrl() + "/api/ip";
        ASSERT_NE(PlayfabGameController::Instance.get(), nullptr);
        ASSERT_TRUE(StepUntil([] { return PlayfabGameController::Instance->loggedIn(); }));
        Settle();
        for (const char* notice : {"TutorialPanel", "EarnSatPanel", "UserNamePanel"})
            ASSERT_TRUE(testing_support::CloseIfShown(*engine, notice)) << notice;
        if (GameObject::Find("Collect")) {
            Click("Collect");
            ASSERT_TRUE(StepUntil([] { return !GameObject::Find("Collect"); })) << "the day's gift popup closes";
        }
    }
    /// Header, wallet screen, cash-out: the clicks that open it.
    void OpenCashOut() {
        Click("WithdrawButton");
        Step(2);
        Click("CashOutSats");
        ASSERT_TRUE(StepUntil([] { return Shown("SatoshiCashOut") && TextOf("FillText").find('/') != std::string::npos; }));
        Settle();
    }
    void Click(const char* name) { ASSERT_TRUE(testing_support::ClickWidget(*engine, name)) << name; }
    static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    static std::string TextOf(const char* name) {
        GameObject* o = GameObject::Find(name);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no " + std::string(name) + " shown>";
    }
    static engine::Button* WithdrawButton() {
        GameObject* o = GameObject::Find("WithdrawSats");
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    /// The browser on the opened login address, whose redirect the system hands back to the game.
    void Browse() {
        ASSERT_EQ(engine::Application::OpenedURLs().size(), 1u) << "the payment login opened in the browser";
        engine::Application::ActivateDeepLink(FollowPaymentLogin(engine::Application::OpenedURLs().back()));
        ASSERT_TRUE(StepUntil([] { return game::ZBDLoginController::instance && game::ZBDLoginController::instance->LoggedIn; }));
        Settle();
    }
    void Restart() {
        if (server) server->Stop();
        testing_support::RestartProgram(engine, prefsFolder);
        BackendClient::Instance().Reset();
        server = std::make_unique<platform::backend::BackendServer>(*store);
        ASSERT_EQ(server->Start("127.0.0.1", boundPort), boundPort);
        BackendClient::Instance().SetBaseUrl("http://127.0.0.1:" + std::to_string(boundPort));
    }
};

TEST_F(OnlineRoad, TheDaysCapPaysOnceThenTheCooldownLocksTheButtonUntilTheServersNextDay) {
    StartBackend(0, [] {
        platform::backend::Tables t;
        t.linkRewardPoints = 100;
        return t;
    }());
    const auto account = Account(3);  // 300 sats
    BootToMenu();
    OpenCashOut();
    EXPECT_EQ(TextOf("FillText"), "0/200");
    ASSERT_NE(WithdrawButton(), nullptr);
    EXPECT_TRUE(WithdrawButton()->interactable);
    EXPECT_EQ(TextOf("TimeLabel"), "*You can withdraw 200 sats in a day.");

    // The first withdraw of the run logs in to the payment service instead of paying.
    Click("WithdrawSats");
    Settle();
    EXPECT_EQ(store->Redeemed(account), 0);
    Browse();
    EXPECT_NE(TextOf("GamerTagText"), "") << "the payment login shows the gamer tag";

    Click("WithdrawSats");
    ASSERT_TRUE(StepUntil([] { return TextOf("FillText") == "200/200"; })) << TextOf("FillText");
    Settle();
    EXPECT_EQ(store->Redeemed(account), 200) << "the day's cap, booked by the server";
    EXPECT_EQ(store->Points(account), 100);
    EXPECT_TRUE(Shown("CashOutNotice"));
    ASSERT_TRUE(StepUntil([] { return TextOf("TimeLabel").rfind("Come back in ", 0) == 0; })) << TextOf("TimeLabel");
    EXPECT_FALSE(WithdrawButton()->interactable);
    ASSERT_TRUE(testing_support::CloseIfShown(*engine, "CashOutNotice"));

    // The locked button takes the click and sends nothing.
    Click("WithdrawSats");
    EXPECT_EQ(BackendClient::Instance().inFlight(), 0) << "no request leaves a locked button";
    Settle();
    EXPECT_EQ(store->Redeemed(account), 200);
    EXPECT_EQ(store->Points(account), 100);

    // A restart the same day finds the cooldown where it was.
    now += 3600;
    Restart();
    BootToMenu();
    OpenCashOut();
    ASSERT_TRUE(StepUntil([] { return TextOf("TimeLabel").rfind("Come back in ", 0) == 0; })) << TextOf("TimeLabel");
    EXPECT_FALSE(WithdrawButton()->interactable);

    // The server's next day frees it.
    now += 86400;
    Restart();
    BootToMenu();
    OpenCashOut();
    ASSERT_TRUE(StepUntil([] { return WithdrawButton() && WithdrawButton()->interactable; })) << TextOf("TimeLabel");
    EXPECT_EQ(TextOf("TimeLabel"), "*You can withdraw 200 sats in a day.");
}

TEST_F(OnlineRoad, WithoutTheServersTimeTheButtonStaysLockedAfterACooldown) {
    StartBackend();
    Account(0);
    // A cooldown started in an earlier run.
    engine::Prefs::SetString("CashOutStart", "10:00:00");
    engine::Prefs::SetInt("CashOutDay", 20260101);
    BootToMenu();
    server->Stop();
    OpenCashOut();
    RunFor(2.0f);
    ASSERT_NE(WithdrawButton(), nullptr);
    EXPECT_FALSE(WithdrawButton()->interactable) << "nothing is decided without the server's clock";
}

}  // namespace
