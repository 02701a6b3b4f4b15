/*
 * Pays a withdrawal out through a separate wallet app. CheckWalletApp takes the amount and
 * currency from the wallet screen and, if the app is installed, LaunchWalletApp has the server
 * book the amount under a new request id; only a successful booking leads to Pay, which calls the
 * wallet. The pending map holds the hand-overs still waiting for an answer, keyed by that id, and
 * the two Transaction methods settle them and show the result.
 */
#include "game/online/mithdraw.h"

#include <climits>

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
    // Without a wallet screen this passes an empty amount in "SATS"; "TVR" needs a screen and
    // satoshis not selected.
    CheckWalletApp(screen ? screen->amountText() : std::string(),
                   screen && !MainScriptTavroWallet::isSatSelected ? "TVR" : "SATS");
}

void mithdraw::CheckWalletApp(const std::string& amount, const std::string& currency) {
    if (IsAppInstalledAndroid(packageName)) {
        LaunchWalletApp(amount, currency, MainScriptTavroWallet::apiKey());
        return;
    }
    // The install prompt takes the place of the withdraw panel; nothing has been booked at this
    // point.
    if (InstallPanel) InstallPanel->SetActive(true);
    if (WithdrawPanel) WithdrawPanel->SetActive(false);
}

void mithdraw::LaunchWalletApp(const std::string& amount, const std::string& symbol, const std::string& apiKey) {
    // Any symbol other than "TVR" counts as satoshis.
    const bool satoshis = symbol != "TVR";
    const auto units = MainScriptTavroWallet::ReadUnits(amount, satoshis);
    if (!units) {
        engine::Log::Error("Wallet hand-over refused: the amount is not valid", this);
        return;
    }
    auto* backend = PlayfabGameController::Instance.get();
    if (!backend) {
        ShowMessage("Transaction Failed", "No connection to the game server");
        return;
    }
    // The server books first; the wallet is asked only for what it booked.
    const std::string requestId = engine::Guid::NewGuid().ToString();
    // The answer can arrive after this component is gone, so the callback holds a Ref and checks
    // it instead of capturing this. On success it pays bookedUnits, the figure the server reports,
    // not the amount typed.
    auto booked = [self = engine::Ref<mithdraw>(this), requestId, satoshis, symbol, apiKey](
                      bool ok, const std::string& text, std::int64_t bookedUnits) {
        if (!self) return;
        if (!ok) {
            self->ShowMessage("Transaction Failed", text);
            return;
        }
        self->Pay(requestId, satoshis, bookedUnits, symbol, apiKey);
    };
    if (satoshis) {
        // SubtractPoint takes an int: 2147483647 still passes, while 2147483648 would not survive
        // the cast and is refused before anything is booked.
        if (*units > INT32_MAX) {
            ShowMessage("Transaction Failed", "Invalid amount");
            return;
        }
        backend->SubtractPoint(static_cast<int>(*units), requestId, booked);
    } else {
        backend->WithdrawTavro("", "wallet:" + packageName, *units, requestId, booked);
    }
}

void mithdraw::Pay(const std::string& requestId, bool satoshis, std::int64_t units, const std::string& symbol,
                   const std::string& apiKey) {
    // Recorded before the call, so that an answer arriving at once already finds its entry.
    pending[requestId] = Pending{satoshis, units};
    // The key goes to the wallet app only; it is not logged.
    platform::WithdrawPlugin::Call({MainScriptTavroWallet::UnitsText(units, satoshis), symbol, apiKey, packageName,
                                    requestId, gameObject()->name});
}

// Serves success and failure alike: the message replaces the withdraw panel, and references that
// are not set are skipped.
void mithdraw::ShowMessage(const std::string& header, const std::string& body) {
    if (MessageHeaderText) MessageHeaderText->text = header;
    if (MessageBodyText) MessageBodyText->text = body;
    if (WithdrawPanel) WithdrawPanel->SetActive(false);
    if (MessagePanel) MessagePanel->SetActive(true);
}

void mithdraw::TransactionSuccessful(std::string transactionId) {
    const auto it = pending.find(transactionId);
    if (it == pending.end()) {
        // Not a hand-over of ours, or one already answered.
        engine::Log::Warning("Wallet answer for an unknown request ignored", this);
        return;
    }
    // Removing the entry makes a repeated answer for the same id end in the warning above, so a
    // success is shown once.
    pending.erase(it);
    ShowMessage("Transaction Successful", "Transaction Successful");
    if (auto* screen = mainScriptTavroWallet.get()) screen->transactedAmount = 0.0f;
}

// The argument is a text to show, not a request id, so the failure cannot be matched to one entry
// and the loop logs all open ones.
void mithdraw::TransactionFailed(std::string message) {
    // The server booked the withdrawal before the hand-over; the booking stays under its request id
    // for the payout's reconciliation, since the wallet's word alone cannot undo a booking.
    for (const auto& [id, p] : pending)
        engine::Log::Error("Wallet payout failed for booked request " + id + " (" +
                               MainScriptTavroWallet::UnitsText(p.units, p.satoshis) + (p.satoshis ? " sats" : " tvr") +
                               "): left for reconciliation",
                           this);
    pending.clear();
    ShowMessage("Transaction Failed", message);
}

void mithdraw::OpenURL() {
    // Built from the same packageName that the install check asks for, so the two refer to one
    // app.
    engine::Application::OpenURL("https://play.google.com/store/apps/details?id=" + packageName);
}

}  // namespace game
