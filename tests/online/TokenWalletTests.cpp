#include <fstream>

#include "BackendFixture.h"
#include "engine/system/Application.h"
#include "engine/system/SystemInfo.h"
#include "game/online/MainScriptTavroWallet.h"
#include "game/online/mithdraw.h"
#include "platform/settings/SecretSettings.h"
#include "platform/wallet/WithdrawPlugin.h"

using namespace online_testing;
using game::MainScriptTavroWallet;
using platform::WithdrawPlugin;

namespace {

/// A logged-in controller with 12 tokens and 30 satoshis, and the wallet screen with its bridge.
class TokenWalletTest : public BackendFixture {
protected:
    void SetUp() override {
        // The plugin's calls and installed apps are static, so the state left by an earlier test
        // is dropped first.
        WithdrawPlugin::Reset();
        WithdrawPlugin::SetInstalled("com.kvo.crypto.wallet", true);
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before Reload reads it.
        std::ofstream(engine::Application::persistentDataPath() + "/secrets.json") << R"({"walletApiKey": "key-123"})";
        platform::SecretSettings::Reload();
        StartBackend();
        controller = LoggedInController(account);
        ASSERT_NE(account, 0);
        std::string scriptError;
        // Three levels bring 15 tokens, and the setup withdrawal below takes 3 of them, leaving
        // 12. That withdrawal stays in the booked total, so later checks start from 3'000'000 and
        // not from 0.
        AwardLevels(account, 3);
        for (const auto& link : store->table().followLinks)
            store->RunScript(account, "addPoint", {{"reason", "link"}, {"link", link}}, scriptError);
        store->RunScript(account, "withdrawTavro", {{"requestId", "setup"}, {"amountInTavro", 3.0}, {"address", "a"}}, scriptError);
        controller->GetTavro();  // also refreshes the points
        // The screen checks amounts against the controller's copies, so the tests may start only
        // when both have arrived.
        ASSERT_TRUE(StepUntil([&] { return controller->TotalTavro == 12.0f && controller->Totalsats == 30; }));

        auto* bridgeObject = Make("WithdrawBridge");
        bridge = bridgeObject->AddComponent<game::mithdraw>();
        message = Make("Message");
        bridge->MessagePanel = engine::Ref<engine::GameObject>(message);
        bridge->MessageBodyText = engine::Ref<engine::Text>(Make("Body")->AddComponent<engine::Text>());
        auto* screenObject = Make("Wallet");
        input = Make("Amount")->AddComponent<engine::InputField>();
        currency = Make("Currency")->AddComponent<engine::Text>();
        error = Make("Error")->AddComponent<engine::Text>();
        screen = screenObject->AddComponent<MainScriptTavroWallet>();
        screen->withdrawlAmountInput = engine::Ref<engine::InputField>(input);
        screen->dropDownCurrencyText = engine::Ref<engine::Text>(currency);
        screen->errorMessage = engine::Ref<engine::Text>(error);
        // Screen and bridge refer to each other, so both components must exist before either link
        // is set.
        screen->withdrawlObject = engine::Ref<game::mithdraw>(bridge);
        bridge->mainScriptTavroWallet = engine::Ref<MainScriptTavroWallet>(screen);
    }
    // Clears the error first, so any text found after the call belongs to this amount.
    void Ask(const std::string& amount, const std::string& unit) {
        input->SetText(amount);
        currency->text = unit;
        error->text.clear();
        screen->AmountValidate();
    }

    game::PlayfabGameController* controller = nullptr;
    std::int64_t account = 0;
    game::mithdraw* bridge = nullptr;
    MainScriptTavroWallet* screen = nullptr;
    engine::InputField* input = nullptr;
    engine::Text* currency = nullptr;
    engine::Text* error = nullptr;
    engine::GameObject* message = nullptr;
};

TEST_F(TokenWalletTest, AmountsAreCheckedBeforeTheHandOver) {
    struct Case {
        const char* amount;
        const char* unit;
        const char* message;  // empty: booked and handed over
    };
    // The amount must be plain decimal text: "1e2" is refused for its form, not for its size.
    // 0.0000001 is less than one millionth of a token and so rounds to nothing. Satoshis are
    // whole, which rules out 3.7. 12.5 and 31 lie just above the balances of 12 and 30.
    const Case cases[] = {
        {"", "TVR", "Invalid Input"},     {"-3", "TVR", "Invalid Input"},   {"abc", "TVR", "Invalid Input"},
        {"1e2", "TVR", "Invalid Input"},  {"0", "TVR", "Invalid Input"},    {"0.0000001", "TVR", "Invalid Input"},
        {"12.5", "TVR", "Insuffiecient Balance"}, {"31", "SATS", "Insuffiecient Balance"},
        {"3.7", "SATS", "Invalid Input"}, {"0.5", "TVR", ""},              {"30", "SATS", ""},
    };
    std::size_t handedOver = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.unit);
        Ask(c.amount, c.unit);
        Settle();
        EXPECT_EQ(error->text, c.message);
        if (*c.message == 0) {
            ++handedOver;
            ASSERT_EQ(WithdrawPlugin::Calls().size(), handedOver);
            const auto& call = WithdrawPlugin::Calls().back();
            // The wallet receives the amount as it was typed, not a number formatted again.
            EXPECT_EQ(call.amount, c.amount);
            EXPECT_EQ(call.accessKey, "key-123") << "the key comes from the data folder's secrets";
            EXPECT_FALSE(call.requestId.empty());
        }
    }
    EXPECT_EQ(WithdrawPlugin::Calls().size(), handedOver);
    // Of 12'000'000 only the accepted 0.5 token has gone; the 30 satoshis went in full.
    EXPECT_EQ(store->TavroMicro(account), 11'500'000);
    EXPECT_EQ(store->Points(account), 0);
}

TEST_F(TokenWalletTest, TheServerBooksBeforeTheWalletIsAskedToPay) {
    // Two hand-overs of the whole balance before any answer: the server books one.
    Ask("12", "TVR");
    // No frame runs between the two calls, so both pass the screen's check against the same 12
    // tokens and the server has to decide.
    Ask("12", "TVR");
    ASSERT_TRUE(StepUntil([&] { return message->activeSelf(); }));
    Settle();
    ASSERT_EQ(WithdrawPlugin::Calls().size(), 1u) << "the refused booking hands nothing to the wallet";
    // Copied, since the answers below still need it after further plugin activity.
    const auto call = WithdrawPlugin::Calls().back();
    EXPECT_EQ(call.amount, "12") << "the wallet pays what the server booked";
    EXPECT_EQ(bridge->MessageBodyText->text, "Insufficient balance") << "the refusal's own text";
    EXPECT_EQ(store->TavroMicro(account), 0);
    EXPECT_EQ(store->Booked(account, "tavro"), 15'000'000) << "the setup's 3 and this 12";
    EXPECT_EQ(controller->TotalTavroMicro, 0) << "shown as the server has it";

    // Same amount and key, but an id the bridge never issued, so it must neither change the
    // message nor settle the pending request.
    auto forged = call;
    forged.requestId = "not-a-request-of-ours";
    WithdrawPlugin::AnswerSuccess(forged);
    Settle();
    EXPECT_EQ(bridge->MessageBodyText->text, "Insufficient balance") << "a forged answer changes nothing";
    WithdrawPlugin::AnswerSuccess(call);
    WithdrawPlugin::AnswerSuccess(call);  // the wallet repeats its answer
    Settle();
    EXPECT_EQ(bridge->MessageBodyText->text, "Transaction Successful");
    // The first answer removes the request; the repeat finds nothing pending and must not push the
    // count below zero.
    EXPECT_EQ(bridge->pendingCount(), 0);
    EXPECT_EQ(store->Booked(account, "tavro"), 15'000'000) << "answers book nothing more";
}

TEST_F(TokenWalletTest, WithoutTheWalletAppTheInstallPanelShows) {
    WithdrawPlugin::SetInstalled("com.kvo.crypto.wallet", false);
    auto* install = Make("Install");
    install->SetActive(false);
    bridge->InstallPanel = engine::Ref<engine::GameObject>(install);
    Ask("1", "TVR");
    // No frame is stepped before this check: the panel has to appear within the AmountValidate
    // call itself.
    EXPECT_TRUE(install->activeSelf());
    EXPECT_TRUE(WithdrawPlugin::Calls().empty());
}

TEST_F(TokenWalletTest, TheControllersOwnPanelBooksWhatItHandedOver) {
    auto* amount = Make("OwnAmount")->AddComponent<engine::InputField>();
    auto* unit = Make("OwnUnit")->AddComponent<engine::Text>();
    auto* notice = Make("OwnError")->AddComponent<engine::Text>();
    controller->withdrawalAmountInput = engine::Ref<engine::InputField>(amount);
    controller->dropDownCurrencyText = engine::Ref<engine::Text>(unit);
    controller->errorMessage = engine::Ref<engine::Text>(notice);
    controller->withdrawalObject = engine::Ref<game::mithdraw>(bridge);
    // The wallet screen last held another pending amount; the panel's own must be the one booked.
    Ask("1", "TVR");
    struct Case {
        const char* amount;
        const char* unit;
        const char* message;
    };
    Settle();
    // This panel checks the same limits as the wallet screen but words its refusals in its own
    // way, so the expected texts differ from those above. 12.5 and 31 exceed the 11 tokens and 30
    // satoshis left after the first hand-over.
    for (const Case c : {Case{"abc", "TVR", "Invalid Amount"}, Case{"12.5", "TVR", "Insufficient Balance"},
                         Case{"31", "SATS", "Insufficient Balance"}, Case{"4", "TVR", ""}}) {
        SCOPED_TRACE(c.amount);
        notice->text.clear();
        amount->SetText(c.amount);
        unit->text = c.unit;
        controller->AmountValidate();
        Settle();
        EXPECT_EQ(notice->text, c.message);
    }
    // One call from the wallet screen and one from this panel; the two refused amounts add none.
    ASSERT_EQ(WithdrawPlugin::Calls().size(), 2u);
    const auto call = WithdrawPlugin::Calls().back();
    EXPECT_EQ(call.amount, "4");
    WithdrawPlugin::AnswerSuccess(call);
    // 12 - 1 - 4 = 7 tokens, reached once the controller has taken over the server's balance.
    ASSERT_TRUE(StepUntil([&] { return controller->TotalTavroMicro == 7'000'000; }));
    // 80 frames of 0.02 s make 1.6 s, just past the notice's 1.5 s.
    Step(80, 0.02f);
    EXPECT_FALSE(notice->gameObject()->activeSelf()) << "the notice goes after 1.5 s";
}

}  // namespace
