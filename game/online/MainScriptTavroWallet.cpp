#include "game/online/MainScriptTavroWallet.h"

#include <clocale>
#include <cmath>
#include <cstdlib>

#include "engine/time/Time.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/mithdraw.h"
#include "platform/settings/SecretSettings.h"

namespace game {

void MainScriptTavroWallet::Describe(engine::TypeBuilder<MainScriptTavroWallet>& t) {
    t.Field("withdrawPanel", &MainScriptTavroWallet::withdrawPanel)
        .Field("messagePanel", &MainScriptTavroWallet::messagePanel)
        .Field("installPanel", &MainScriptTavroWallet::installPanel)
        .Field("errorMessage", &MainScriptTavroWallet::errorMessage)
        .Field("withdrawlAmountInput", &MainScriptTavroWallet::withdrawlAmountInput)
        .Field("dropDownCurrencyText", &MainScriptTavroWallet::dropDownCurrencyText)
        .Field("withdrawlObject", &MainScriptTavroWallet::withdrawlObject)
        .Method("AmountValidate", &MainScriptTavroWallet::AmountValidate)
        .Method("OnStartReset", &MainScriptTavroWallet::OnStartReset)
        .Method("DisableAllPanel", &MainScriptTavroWallet::DisableAllPanel)
        .Method("DisableErrorMessage", &MainScriptTavroWallet::DisableErrorMessage);
}

std::string MainScriptTavroWallet::apiKey() { return platform::SecretSettings::Get("walletApiKey"); }

void MainScriptTavroWallet::OnEnable() {
    engine::Time::SetTimeScale(1.0f);
    OnStartReset();
}

void MainScriptTavroWallet::OnStartReset() {
    if (withdrawPanel) withdrawPanel->SetActive(true);
    if (messagePanel) messagePanel->SetActive(false);
    if (installPanel) installPanel->SetActive(false);
}

void MainScriptTavroWallet::DisableAllPanel() {
    for (auto* panel : {withdrawPanel.get(), messagePanel.get(), installPanel.get()})
        if (panel) panel->SetActive(false);
    gameObject()->SetActive(false);
}

void MainScriptTavroWallet::DisableErrorMessage() {
    if (errorMessage) errorMessage->gameObject()->SetActive(false);
}

void MainScriptTavroWallet::Message(const std::string& text) {
    if (errorMessage) {
        errorMessage->text = text;
        errorMessage->gameObject()->SetActive(true);
    }
    CancelInvoke("DisableErrorMessage");
    Invoke("DisableErrorMessage", 1.5f);
}

double MainScriptTavroWallet::ReadAmount(const std::string& text, bool satoshis) {
    if (text.empty() || text.size() > 32) return -1;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.')) return -1;  // no sign, no exponent, no blanks
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);  // the C locale: '.' is the decimal point
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value <= 0) return -1;
    if (satoshis && value != std::floor(value)) return -1;
    return value;
}

void MainScriptTavroWallet::AmountValidate() {
    const std::string text = withdrawlAmountInput ? withdrawlAmountInput->text() : std::string();
    const bool tokens = dropDownCurrencyText && dropDownCurrencyText->text == "TVR";
    const double amount = ReadAmount(text, !tokens);
    if (amount < 0) {
        Message("Invalid Input");
        return;
    }
    auto* backend = PlayfabGameController::Instance.get();
    const double balance = !backend ? 0.0 : tokens ? backend->TotalTavro : backend->Totalsats;
    if (amount > balance) {
        Message("Insuffiecient Balance");
        return;
    }
    isSatSelected = !tokens;
    transactedAmount = static_cast<float>(amount);
    pendingText = text;
    if (withdrawlObject) withdrawlObject->CheckWalletApp();
}

}  // namespace game
