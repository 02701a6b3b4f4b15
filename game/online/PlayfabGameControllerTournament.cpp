/*
 * Runs tournament entry and the controller's own wallet panel. Choosing a period stores it in
 * tournamentType, and the prize text, the fee and the statistic sent to the server are all derived
 * from that field. An enrolment reply then either opens the leaderboard or leads to a fresh token
 * balance and the pay-fee offer. The wallet panel checks the typed amount against the balances
 * held here before handing it to the wallet bridge.
 */
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "game/online/MyLeaderboardManager.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/mithdraw.h"
#include "game/online/MainScriptTavroWallet.h"

namespace game {

using Json = BackendClient::Json;

namespace {

// An unassigned label reads as empty text and SetText skips it, so the accessors built on these
// two work in a scene that lacks some labels.
std::string TextOf(const engine::Ref<engine::Text>& label) { return label ? label->text : std::string(); }

void SetText(engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

const char* PrizeOf(PlayfabGameController::TournamentType type) {
    switch (type) {
    case PlayfabGameController::TournamentType::DAILY: return "12500 SATS = 5$";
    case PlayfabGameController::TournamentType::WEEKLY: return "17000 SATS";
    case PlayfabGameController::TournamentType::MONTHLY: return "80000 SATS = 30$";
    }
    return "";
}

}  // namespace

std::string PlayfabGameController::lowBalance() const { return TextOf(lowBalanceText); }
void PlayfabGameController::lowBalance(const std::string& text) { SetText(lowBalanceText, text); }
std::string PlayfabGameController::entryFee() const { return TextOf(entryFeeText); }
void PlayfabGameController::entryFee(const std::string& text) { SetText(entryFeeText, text); }
std::string PlayfabGameController::entryRewardFee() const { return TextOf(entryRewardText); }
void PlayfabGameController::entryRewardFee(const std::string& text) { SetText(entryRewardText, text); }
std::string PlayfabGameController::winningPrize() const { return TextOf(winningPrizeText); }
void PlayfabGameController::winningPrize(const std::string& text) { SetText(winningPrizeText, text); }

// These strings go to the server as "leaderBoard", so they are identifiers and not display text.
// The weekly one is "PlayerScore", which does not follow the pattern of the other two.
std::string PlayfabGameController::StatisticOf(TournamentType type) {
    switch (type) {
    case TournamentType::DAILY: return "Daily";
    case TournamentType::WEEKLY: return "PlayerScore";
    case TournamentType::MONTHLY: return "Monthly";
    }
    return "";
}

// In whole tokens, the unit of TotalTavro and not of TotalTavroMicro.
int PlayfabGameController::FeeOf(TournamentType type) { return type == TournamentType::MONTHLY ? 500 : 10; }

// The match is exact and case-sensitive: "Daily" is logged as unknown and leaves the previous
// selection in place, with no request sent.
void PlayfabGameController::ShowTournament(std::string value) {
    if (value == "daily") tournamentType = TournamentType::DAILY;
    else if (value == "weekly") tournamentType = TournamentType::WEEKLY;
    else if (value == "monthly") tournamentType = TournamentType::MONTHLY;
    else {
        engine::Log::Error("Unknown tournament: " + value, this);
        return;
    }
    // With a leaderboard manager present the selection goes to its GetPlayer; the enrolment check
    // is started directly only when there is none.
    if (auto* board = MyLeaderboardManager::instance.get()) board->GetPlayer();
    else EnrolledInTournament();
}

void PlayfabGameController::EnrolledInTournament() {
    leaderBoard = StatisticOf(tournamentType);
    Script("isEnrolledInTournament", Json{{"leaderBoard", leaderBoard}}, true, [this](const Json& r) {
        if (auto reply = ResponseData::Read(r)) OnEnrolmentReply(*reply);
    },
           [](const std::string&) {});
}

// Success means the player is enrolled: the board replaces the entry offer and the method returns
// before any balance is requested. Otherwise the balance is fetched first and OfferFee runs from
// the callback, so the offer appears later than this call.
void PlayfabGameController::OnEnrolmentReply(const ResponseData& reply) {
    engine::Log::Info("type " + reply.type + " Success: " + (reply.success ? "True" : "False") + " Data: " + reply.data,
                      this);
    // The period stays the one asked for, so the board, the prize and the fee all belong to it.
    if (reply.success) {
        if (auto* board = MyLeaderboardManager::instance.get()) {
            board->GetPlayerLeaderboardData();
            if (board->LeaderboardPanel) board->LeaderboardPanel->SetActive(true);
            if (board->EntryFee) board->EntryFee->SetActive(false);
        }
        winningPrize(PrizeOf(tournamentType));
        return;
    }
    // The offer follows the server's balance of now, not the last one kept on the device.
    Script("getTavro", Json::object(), false,
           [this](const Json& r) {
               // OfferFee runs on every outcome. After a refused or unreadable reply, or a failed
               // call, it works from the TotalTavro already held.
               const auto balance = ResponseGetTavro::Read(r);
               if (balance && balance->success) TakeTavro(r, balance->data);
               OfferFee(TotalTavro);
           },
           [this](const std::string&) { OfferFee(TotalTavro); });
}

// Exactly one of the two notices is switched on, and a balance equal to the fee is enough. For the
// daily fee of 10, a balance of 10 shows child 2 (pay), while 9.5 shows child 1 (low balance).
void PlayfabGameController::OfferFee(float balance) {
    const int fee = FeeOf(tournamentType);
    if (go_leaderboard) {
        auto& t = *go_leaderboard->transform();
        // A panel with fewer children yields null here, so the missing part is skipped instead of
        // being dereferenced.
        auto child = [&](int i) -> engine::GameObject* {
            auto* c = i < t.childCount() ? t.GetChild(i) : nullptr;
            return c ? c->gameObject() : nullptr;
        };
        if (auto* c = child(0)) c->SetActive(false);
        if (auto* c = child(1)) c->SetActive(balance < static_cast<float>(fee));
        if (auto* c = child(2)) c->SetActive(balance >= static_cast<float>(fee));
    }
    lowBalance(std::to_string(fee) + " Tavro \nneeds to participate");
    winningPrize(PrizeOf(tournamentType));
    entryRewardFee(std::string("The Top Player will get ") + PrizeOf(tournamentType) + " at the end of tournament");
    entryFee("Pay " + std::to_string(fee) + " Tavro");
}

// The statistic is derived again from the current selection. A refusal is only logged and leaves
// the balances alone; an accepted fee triggers both balance requests.
void PlayfabGameController::subtractTavroForTournament(int amount, const std::string& /*tournament*/) {
    leaderBoard = StatisticOf(tournamentType);
    Script("subtractTavroForTournament", Json{{"amount", amount}, {"isTournamentFee", true}, {"leaderBoard", leaderBoard}},
           false, [this](const Json& r) {
               const auto reply = ResponseData::Read(r);
               engine::Log::Info("type " + (reply ? reply->type : std::string("?")), this);
               if (!reply || !reply->success) {
                   engine::Log::Warning("Tournament fee refused: " + (reply ? reply->data : std::string("no reply")), this);
                   return;
               }
               // Balances are re-read from the server rather than lowered here.
               GetPoint();
               GetTavro();
           },
           [](const std::string&) {});
}

// Hiding the message and install panels makes each opening start at the withdraw form, whatever
// was left showing before.
void PlayfabGameController::OpenWithdrawPanel() {
    Show(parentPanel, true);
    Show(withdrawPanel, true);
    Show(messagePanel, false);
    Show(installPanel, false);
}

void PlayfabGameController::OpenWalletApponStore() {
    engine::Application::OpenURL("https://play.google.com/store/apps/details?id=com.kvo.crypto.wallet");
}

// Any currency text other than "TVR", including a missing label, is treated as satoshis. The
// parsed amount must be in the unit of the balance it is compared with: millionths for tokens, so
// 2.5 tokens is 2500000, and whole satoshis otherwise.
void PlayfabGameController::AmountValidate() {
    const std::string text = withdrawalAmountInput ? withdrawalAmountInput->text() : std::string();
    const std::string currency = dropDownCurrencyText ? dropDownCurrencyText->text : std::string();
    const bool tokens = currency == "TVR";
    const auto amount = MainScriptTavroWallet::ReadUnits(text, !tokens);
    if (!amount) {
        ShowErrorMessage("Invalid Amount");
        return;
    }
    const std::int64_t balance = tokens ? TotalTavroMicro : Totalsats;
    // Withdrawing the entire balance passes, since only a larger amount is refused.
    if (balance < *amount) {
        ShowErrorMessage("Insufficient Balance");
        return;
    }
    // The bridge books what this panel handed over, not what the wallet screen last held.
    if (withdrawalObject) withdrawalObject->CheckWalletApp(text, tokens ? "TVR" : "SATS");
    else engine::Log::Error("No wallet bridge on the withdraw panel", this);
}

// The pending hide is cancelled so that each message gets its full 1.5 seconds. With a second
// message one second after the first, the old timer would otherwise hide it after half a second.
// The hide is scheduled by name, so the string must keep matching the method.
void PlayfabGameController::ShowErrorMessage(std::string text) {
    if (!errorMessage) return;
    errorMessage->text = text;
    errorMessage->gameObject()->SetActive(true);
    CancelInvoke("DisableErrorMessage");
    Invoke("DisableErrorMessage", 1.5f);
}

void PlayfabGameController::DisableErrorMessage() {
    if (errorMessage) errorMessage->gameObject()->SetActive(false);
}

}  // namespace game
