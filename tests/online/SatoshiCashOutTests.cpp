/*
 * Drives a satoshi withdrawal from end to end against a local backend: the first request opens a
 * browser login, a deep link completes it, and later requests pay out up to the day's cap of 200.
 * The controller works from its own copies of the balance and the redeemed count, while the store
 * holds the real ones. The tests therefore change the store directly, refresh the controller and
 * compare both sides. Every server call needs frames to be stepped before its result can be read.
 */
#include <httplib.h>

#include "BackendFixture.h"
#include "engine/system/Application.h"
#include "engine/system/SystemInfo.h"
#include "game/online/TimeCashOutMnager.h"
#include "game/online/ZBDLoginController.h"

using namespace online_testing;
using game::ZBDLoginController;

namespace {

/// A logged-in controller with its withdraw screen and the payment login beside it.
class SatoshiCashOutTest : public BackendFixture {
protected:
    void SetUp() override {
        // The opened addresses and the two instances are static and outlive a test, so they are
        // cleared before this test's own objects exist.
        engine::Application::ClearOpenedURLs();
        ZBDLoginController::instance = {};
        game::TimeCashOutMnager::instance = {};
        platform::backend::Tables tables;
        tables.linkRewardPoints = 10;
        // Thirty links at 10 points each leave room for the 25 that the cooldown test earns.
        for (int i = 0; i < 30; ++i) tables.followLinks.push_back("https://l.test/" + std::to_string(i));
        StartBackend(0, tables);
        controller = MakeController();
        notice = Make("Notice");
        notice->SetActive(false);
        controller->NoticeMsg = engine::Ref<engine::GameObject>(notice);
        controller->ErrorMsg = engine::Ref<engine::Text>(Make("ErrorText")->AddComponent<engine::Text>());
        controller->FillText = engine::Ref<engine::Text>(Make("FillText")->AddComponent<engine::Text>());
        login = Make("ZBD")->AddComponent<ZBDLoginController>();
        // The port is known once StartBackend has run, so the login's address cannot be set any
        // earlier.
        login->baseUrl = "http://127.0.0.1:" + std::to_string(boundPort) + "/";
        login->clientId = "vantrel-game";
        login->redirectUrl = "vantrel://zbd-login";
        // The account lookup below dereferences its result, so the controller's login must have
        // finished by then.
        ASSERT_TRUE(StepUntil([&] { return controller->loggedIn(); }));
        Settle();
        account = *store->AccountForTicket(Ticket());
    }
    std::string Ticket() {
        // A second session of the same install, to reach the account in the store.
        const auto again = store->LoginWithCustomId(engine::SystemInfo::deviceUniqueIdentifier(),
                                                    BackendClient::InstallSecret(), false);
        return again.ticket;
    }
    // Adds 10 satoshis a link straight in the store, then has the controller fetch the new total:
    // Earn(15) gives 150. Counting starts at link 0 on each call, so a second call in one test
    // would name the same links again.
    void Earn(int links) {
        for (int i = 0; i < links; ++i) {
            std::string error;
            store->RunScript(account, "addPoint", {{"reason", "link"}, {"link", "https://l.test/" + std::to_string(i)}}, error);
        }
        controller->GetPoint();
        Settle();
    }
    /// What the browser does with the opened address: the payment page answers with its redirect,
    /// which the system hands back to the game as a deep link.
    void Browse() {
        ASSERT_FALSE(engine::Application::OpenedURLs().empty());
        // Takes the newest opened address, so a test calls this after a WithdrawAll that found no
        // payment login.
        engine::Application::ActivateDeepLink(FollowPaymentLogin(engine::Application::OpenedURLs().back()));
        ASSERT_TRUE(StepUntil([&] { return login->LoggedIn; }));
    }

    PlayfabGameController* controller = nullptr;
    ZBDLoginController* login = nullptr;
    engine::GameObject* notice = nullptr;
    std::int64_t account = 0;
};

TEST_F(SatoshiCashOutTest, FirstWithdrawLogsInThroughTheBrowserThenPaysWithinTheDaysCap) {
    Earn(15);  // 150 satoshis
    ASSERT_EQ(controller->Totalsats, 150);
    controller->WithdrawAll();
    ASSERT_EQ(engine::Application::OpenedURLs().size(), 1u) << "no payment login yet: the browser opens instead";
    const std::string url = engine::Application::OpenedURLs().back();
    const std::string query = url.substr(url.find('?') + 1);
    std::vector<std::string> keys;
    // Collects the parameter names in order. For "a=1&b=2" the first round ends at 3 and stores
    // "a", the second starts at 4 and stores "b". The min turns a missing '&' into the end of the
    // text, and the step past it ends the loop.
    for (std::size_t at = 0; at < query.size();) {
        const auto end = std::min(query.find('&', at), query.size());
        keys.push_back(query.substr(at, query.find('=', at) - at));
        at = end + 1;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"redirect_uri", "scope", "client_id", "response_type", "code_challenge",
                                              "code_challenge_method", "state"}));
    // 32 bytes are 256 bits, which unpadded base64 writes in 43 characters of 6 bits each.
    EXPECT_EQ(ZBDLoginController::getParam(url, "code_challenge")->size(), 43u);

    // A link with another state is not our login.
    engine::Application::ActivateDeepLink("vantrel://zbd-login?code=forged&state=someone-else");
    Settle();
    EXPECT_FALSE(login->LoggedIn);

    Browse();
    EXPECT_FALSE(login->zbdTag.empty());

    // 100 paid out elsewhere today: 50 left to pay.
    std::string error;
    // Booked in the store behind the controller's back, so both the redeemed count and the balance
    // have to be fetched again before the panel can show 100/200.
    store->RunScript(account, "withdraw", {{"amount", 100}, {"requestId", "earlier"}}, error);
    controller->GetsatRedeemed();
    controller->GetPoint();
    Settle();
    controller->OnOpenWithdrawPanel();
    EXPECT_EQ(controller->FillText->text, "100/200");
    controller->WithdrawAll();
    // The smaller limit wins: the day still has room for 200 - 100 = 100, but the balance holds
    // 50.
    EXPECT_EQ(controller->satoshiToDetuct, 50) << "the balance is 50 after the earlier payout";
    ASSERT_TRUE(StepUntil([&] { return controller->totalSatoshiRedeemed == 150; }));
    Settle();
    EXPECT_EQ(controller->FillText->text, "150/200");
    EXPECT_EQ(store->Points(account), 0);
    EXPECT_EQ(store->Redeemed(account), 150);
    EXPECT_EQ(controller->Totalsats, 0);

    // The day has 50 left at this point, so it is the empty balance that refuses.
    controller->WithdrawAll();
    EXPECT_EQ(controller->ErrorMsg->text, "NOT ENOUGH BALANCE!");
}

TEST_F(SatoshiCashOutTest, AFullDayStartsTheCooldownAndAStaleBarNeverAsksPastTheCap) {
    auto* cooldown = Make("Cooldown")->AddComponent<game::TimeCashOutMnager>();
    cooldown->DataName = "CashOutStart";
    cooldown->DataName_2 = "CashOutDay";
    cooldown->hours = 2;
    Earn(25);
    controller->WithdrawAll();
    Browse();
    std::string error;
    store->RunScript(account, "withdraw", {{"amount", 100}, {"requestId", "elsewhere"}}, error);
    controller->GetPoint();
    Settle();
    // The bar still shows 0 redeemed (the panel was opened before): the request follows the larger count.
    controller->totalSatoshiRedeemed = 0;
    // The controller fetches the real count again, so the 0 written above must not lead to a
    // request for the whole balance of 150.
    controller->GetsatRedeemed();
    Settle();
    ASSERT_EQ(controller->Totalsats, 150);
    controller->WithdrawAll();
    // Here the cap is the smaller limit: 200 - 100 = 100 of the 150 left. That fills the day, so
    // the flag is already set when WithdrawAll returns, before the server has answered.
    EXPECT_EQ(controller->satoshiToDetuct, 100);
    EXPECT_TRUE(controller->FullFillBarPayment);
    ASSERT_TRUE(StepUntil([&] { return engine::Prefs::GetString("CashOutStart") == "Standby"; }))
        << "the day's cap reached starts the cooldown";
    Settle();
    EXPECT_EQ(store->Redeemed(account), 200);
    EXPECT_EQ(store->Points(account), 50);
    controller->OnOpenWithdrawPanel();
    EXPECT_EQ(controller->FillText->text, "200/200");
    // 50 satoshis remain, so the refusal comes from the cap and not from the balance.
    controller->WithdrawAll();
    EXPECT_EQ(controller->ErrorMsg->text, "Daily limit reached");
}

TEST(ZBDLoginTest, ParametersAreFoundByTheirWholeName) {
    struct Case {
        const char* url;
        const char* param;
        std::optional<std::string> value;
    };
    // The name matches in either case but must be complete, so "error_code" does not answer for
    // "code". Without a '?' there are no parameters. A parameter with nothing after '=' is present
    // with an empty value, which differs from an absent one.
    const Case cases[] = {
        {"vantrel://zbd?code=abc&state=s1", "code", "abc"},
        {"vantrel://zbd?CODE=abc&state=s1", "code", "abc"},
        {"vantrel://zbd?error_code=bad&code=good", "code", "good"},
        {"vantrel://zbd?state=s1", "code", std::nullopt},
        {"vantrel://zbd/code=abc", "code", std::nullopt},
        {"vantrel://zbd?code=", "code", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ZBDLoginController::getParam(c.url, c.param), c.value);
    }
    const auto [verifier, challenge] = ZBDLoginController::GeneratePKCE();
    EXPECT_EQ(verifier.size(), 43u);
    EXPECT_EQ(challenge.size(), 43u);
    // These three characters have a meaning of their own in a query, so the challenge can go into
    // the address without escaping.
    EXPECT_EQ(challenge.find_first_of("+/="), std::string::npos);
}

}  // namespace
