#include "game/online/mithdraw.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Guid.h"
#include "game/online/MainScriptTavroWallet.h"
#include "game/online/PlayfabGameController.h"
#include "platform/wallet/WithdrawPlugin.h"

namespace game {

void mithdraw::Describe(engine::TypeBuilder<mithdraw>& t) {
    t.Field("InstallPanel", &mithdraw::InstallPanel)
        .Field("WithdrawPanel", &mithdraw::WithdrawPanel)
        .Field("MessagePanel", &mithdraw::MessagePanel)
        .Field("MessageHeaderText", &mithdraw::MessageHeaderText)
        .Field("MessageBodyText", &mithdraw::MessageBodyText)
        .Field("mainScriptTavroWallet", &mithdraw::mainScriptTavroWallet)
        .Field("packageName", &mithdraw::packageName)
        .Method("CheckWalletApp", &mithdraw::CheckWalletApp)
        .Method("TransactionSuccessful", &mithdraw::TransactionSuccessful)
        .Method("TransactionFailed", &mithdraw::TransactionFailed)
        .Method("OpenURL", &mithdraw::OpenURL);
}

bool mithdraw::IsAppInstalledAndroid(const std::string& package) {
    const bool installed = platform::WithdrawPlugin::IsInstalled(package);
    engine::Log::Info("Wallet app " + package + (installed ? " is installed" : " is not installed"), this);
    return installed;
}

void mithdraw::CheckWalletApp() {
    auto* screen = mainScriptTavroWallet.get();
    CheckWalletApp(screen ? screen->amountText() : std::string(),
                   screen && !MainScriptTavroWallet::isSatSelected ? "TVR" : "SATS");
}

void mithdraw::CheckWalletApp(const std::string& amount, const std::string& currency) {
    if (IsAppInstalledAndroid(packageName)) {
        LaunchWalletApp(amount, currency, MainScriptTavroWallet::apiKey());
        return;
    }
    if (InstallPanel) InstallPanel->SetActive(true);
    if (WithdrawPanel) WithdrawPanel->SetActive(false);
}

void mithdraw::LaunchWalletApp(const std::string& amount, const std::string& symbol, const std::string& apiKey) {
    const double value = MainScriptTavroWallet::ReadAmount(amount, symbol != "TVR");
    if (value < 0) {
        engine::Log::Error("Wallet hand-over refused: the amount is not valid", this);
        return;
    }
    const std::string requestId = engine::Guid::NewGuid().ToString();
    pending[requestId] = Pending{symbol != "TVR", value};
    // The key goes to the wallet app only; it is not logged.
    platform::WithdrawPlugin::Call({amount, symbol, apiKey, packageName, requestId, gameObject()->name});
}

void mithdraw::ShowMessage(const std::string& header, const std::string& body) {
    if (MessageHeaderText) MessageHeaderText->text = header;
    if (MessageBodyText) MessageBodyText->text = body;
    if (WithdrawPanel) WithdrawPanel->SetActive(false);
    if (MessagePanel) MessagePanel->SetActive(true);
}

void mithdraw::TransactionSuccessful(std::string transactionId) {
    const auto it = pending.find(transactionId);
    if (it == pending.end()) {
        // Not a hand-over of ours, or one already booked.
        engine::Log::Warning("Wallet answer for an unknown request ignored", this);
        return;
    }
    const Pending done = it->second;
    pending.erase(it);
    ShowMessage("Transaction Successful", "Transaction Successful");
    auto* backend = PlayfabGameController::Instance.get();
    if (!backend) {
        engine::Log::Error("Wallet withdrawal paid but no backend controller to book it", this);
        return;
    }
    if (done.satoshis)
        backend->SubtractPoint(static_cast<int>(std::llround(done.amount)), transactionId);
    else
        backend->WithdrawTavro("", "wallet:" + packageName, static_cast<float>(done.amount), transactionId);
    if (auto* screen = mainScriptTavroWallet.get()) screen->transactedAmount = 0.0f;
}

void mithdraw::TransactionFailed(std::string message) { ShowMessage("Transaction Failed", message); }

void mithdraw::OpenURL() {
    engine::Application::OpenURL("https://play.google.com/store/apps/details?id=" + packageName);
}

}  // namespace game
