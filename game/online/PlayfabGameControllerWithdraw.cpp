// The satoshi withdraw screen of the backend controller.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/system/Guid.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/TimeCashOutMnager.h"
#include "game/online/ZBDLoginController.h"

namespace game {

using Json = BackendClient::Json;

// Shared by the withdraw checks and the reply handler. The text is set before the panel is shown,
// and a missing label still leaves the panel opening.
void PlayfabGameController::Notice(const std::string& text) {
    if (ErrorMsg) ErrorMsg->text = text;
    Show(NoticeMsg, true);
}

// Restarts the running count from satsRedeemed, then draws bar and label from that same number.
// The casts keep the division fractional: 30 of a cap of 100 gives 0.3, where integer division
// would give 0.
void PlayfabGameController::OnOpenWithdrawPanel() {
    totalSatoshiRedeemed = satsRedeemed;
    if (FillSlider) FillSlider->SetValue(static_cast<float>(satsRedeemed) / static_cast<float>(satsRedeemedValue));
    if (FillText) FillText->text = std::to_string(satsRedeemed) + "/" + std::to_string(satsRedeemedValue);
}

// Checks run from login to balance to daily room, and each failure returns before the script is
// called. The parameter is ignored: the amount comes from Totalsats and the room left under the
// cap.
void PlayfabGameController::Withdraw(int /*amount*/) {
    auto* login = ZBDLoginController::instance.get();
    if (!login || !login->LoggedIn) {
        if (login) login->LoginViaBrowser();
        else engine::Log::Error("Withdraw: no payment login in the scene", this);
        return;
    }
    if (Totalsats <= 0) {
        Notice("NOT ENOUGH BALANCE!");
        return;
    }
    // The day's room is taken from the larger of the two counts, so a stale bar never asks for more;
    // the server checks the cap again on its own clock.
    const int redeemed = std::max(totalSatoshiRedeemed, satsRedeemed);
    totalSatoshiRedeemed = redeemed;
    const int room = satsRedeemedValue - redeemed;
    if (room <= 0) {
        Notice("Daily limit reached");
        return;
    }
    int amount = Totalsats;
    // With a cap of 100 and 30 redeemed, the room is 70. A balance of 80 sends 70 and sets the
    // flag, since 80 + 30 reaches the cap; a balance of 40 sends 40 and leaves it false.
    FullFillBarPayment = Totalsats + redeemed >= satsRedeemedValue;
    if (Totalsats > room) amount = room;
    // Kept for PaymentSuccessful, which adds this amount to the bar and the count once the reply
    // arrives.
    satoshiToDetuct = amount;
    engine::Log::Info("Withdraw " + std::to_string(amount), this);
    Script("withdraw", Json{{"amount", amount}, {"requestId", engine::Guid::NewGuid().ToString()}}, false,
           [this](const Json& r) {
               if (auto reply = ResponseData::Read(r)) OnWithdrawReply(*reply);
           });
}

void PlayfabGameController::OnWithdrawReply(const ResponseData& reply) {
    // The login demand is recognised by its exact text, ahead of success and type. Clearing
    // LoggedIn makes the next Withdraw start with the browser login again.
    if (reply.data == "please login with ZEBEDEE") {
        if (auto* login = ZBDLoginController::instance.get()) {
            login->LoggedIn = false;
            login->LoginViaBrowser();
        }
    } else if (reply.success && reply.type == "withdraw") {
        PaymentSuccessful();
        // This comparison needs the count already raised by PaymentSuccessful: 30 redeemed plus 70
        // paid meets a cap of 100 only after that call.
        if (totalSatoshiRedeemed >= satsRedeemedValue && TimeCashOutMnager::instance)
            TimeCashOutMnager::instance->rewardClicked();
    } else if (reply.success && reply.type == "hasDayPassed") {
        engine::Log::Info("A day has passed!", this);
        Script("setsatRedeemed", Json::object(), false,
               [this](const Json&) { engine::Log::Info("Sat Update", this); }, [](const std::string&) {});
    } else if (!reply.success && reply.type == "hasDayPassed") {
        engine::Log::Info("A day has not passed yet.", this);
    }
    Notice(reply.data);
    GetPoint();
}

void PlayfabGameController::PaymentSuccessful() {
    Notice("WITHDRAW SUCCESSFUL!");
    if (FillSlider)
        FillSlider->SetValue(FillSlider->value() + static_cast<float>(satoshiToDetuct) / static_cast<float>(satsRedeemedValue));
    // Raised before the label is written, so the text includes the payment just made.
    totalSatoshiRedeemed += satoshiToDetuct;
    GetsatRedeemed();
    if (FillText) FillText->text = std::to_string(totalSatoshiRedeemed) + "/" + std::to_string(satsRedeemedValue);
}

}  // namespace game
