/*
 * Turns the typed withdrawal amount into exact whole units, compares it with the balance held by
 * PlayfabGameController and passes an accepted request to the mithdraw object. AmountValidate
 * drives this: ReadUnits parses the text, a refusal goes through Message, and an accepted amount
 * is stored in the fields before CheckWalletApp is called. Opening the screen resets its panels.
 */
#include "game/online/MainScriptTavroWallet.h"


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

// A time scale left at zero by a paused game would otherwise stay in force while this screen is
// open.
void MainScriptTavroWallet::OnEnable() {
    engine::Time::SetTimeScale(1.0f);
    OnStartReset();
}

void MainScriptTavroWallet::OnStartReset() {
    if (withdrawPanel) withdrawPanel->SetActive(true);
    if (messagePanel) messagePanel->SetActive(false);
    if (installPanel) installPanel->SetActive(false);
}

// Switches off its own object too, so the next activation runs OnEnable and brings the withdraw
// panel back.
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
    // Drops the hide call of an earlier message. Without this, a message shown one second after
    // another would vanish after half a second instead of 1.5.
    CancelInvoke("DisableErrorMessage");
    Invoke("DisableErrorMessage", 1.5f);
}

// Collects the digits before and after the point as two integers and joins them at the end. For
// tokens "1.25" gives whole 1 and fraction 25, padded to 250000, so the result is 1250000. For
// satoshis "5.0" gives 5, while "5.5" is refused.
std::optional<std::int64_t> MainScriptTavroWallet::ReadUnits(const std::string& text, bool satoshis) {
    constexpr std::int64_t kMicro = 1'000'000;
    constexpr std::int64_t kMaxWhole = 1'000'000'000;  // no hand-over above a billion
    if (text.empty() || text.size() > 32) return std::nullopt;
    std::int64_t whole = 0, fraction = 0;
    int decimals = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (!point) {
                whole = whole * 10 + (c - '0');
                // Checked after each digit, so the next multiplication by ten cannot overflow.
                if (whole > kMaxWhole) return std::nullopt;
            } else {
                if (++decimals > 6) return std::nullopt;
                fraction = fraction * 10 + (c - '0');
            }
        } else {
            return std::nullopt;  // no sign, no exponent, no blanks
        }
    }
    if (text == "." || text.back() == '.' || text.front() == '.') return std::nullopt;
    // Scales the fraction to millionths: one decimal is multiplied by ten five times, six decimals
    // not at all.
    for (int i = decimals; i < 6; ++i) fraction *= 10;
    if (satoshis) {
        if (fraction != 0 || whole <= 0) return std::nullopt;
        return whole;
    }
    const std::int64_t micro = whole * kMicro + fraction;
    return micro > 0 ? std::optional(micro) : std::nullopt;
}

// The reverse of ReadUnits for amounts above zero: 1250000 token units give "1.25".
std::string MainScriptTavroWallet::UnitsText(std::int64_t units, bool satoshis) {
    if (satoshis) return std::to_string(units);
    std::string text = std::to_string(units / 1'000'000);
    std::string fraction = std::to_string(units % 1'000'000);
    if (fraction != "0") {
        // Restores the leading zeros lost in the number: 500 millionths become "000500" and then
        // "0.0005". The fraction is not zero here, so the trimming stops at a digit.
        fraction.insert(0, 6 - fraction.size(), '0');
        while (fraction.back() == '0') fraction.pop_back();
        text += "." + fraction;
    }
    return text;
}

void MainScriptTavroWallet::AmountValidate() {
    const std::string text = withdrawlAmountInput ? withdrawlAmountInput->text() : std::string();
    // Any choice other than "TVR", or a missing label, counts as satoshis.
    const bool tokens = dropDownCurrencyText && dropDownCurrencyText->text == "TVR";
    const auto amount = ReadUnits(text, !tokens);
    if (!amount) {
        Message("Invalid Input");
        return;
    }
    auto* backend = PlayfabGameController::Instance.get();
    // Both sides of the comparison are in the same whole units. Without a controller the balance
    // is 0, which refuses every amount.
    const std::int64_t balance = !backend ? 0 : tokens ? backend->TotalTavroMicro : backend->Totalsats;
    if (*amount > balance) {
        Message("Insuffiecient Balance");
        return;
    }
    isSatSelected = !tokens;
    // The float is an approximation; the exact amount stays in the text kept below.
    transactedAmount = static_cast<float>(tokens ? static_cast<double>(*amount) / 1e6 : static_cast<double>(*amount));
    pendingText = text;
    if (withdrawlObject) withdrawlObject->CheckWalletApp();
}

}  // namespace game
