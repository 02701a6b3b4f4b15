/*
 * Runs the referral screen from login to reward. The redeem controls start locked; a login
 * supplies the player id as the shareable code and requests the inventory, whose reply unlocks
 * them. Whether the redeem group is then offered depends on the badge being among the stored item
 * ids. A successful redeem adds that badge locally, refreshes the points and swaps the panels,
 * while a refusal shows a message that clears itself.
 */
#include "game/online/ReferralCodeDemo.h"

#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "game/online/BackendClient.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/ResponseData.h"

namespace game {

using Json = nlohmann::json;

void ReferralCodeDemo::Describe(engine::TypeBuilder<ReferralCodeDemo>& t) {
    t.Field("redeem", &ReferralCodeDemo::redeem)
        .Field("redeemedReferralPanel", &ReferralCodeDemo::redeemedReferralPanel)
        .Field("inputReferralCode", &ReferralCodeDemo::inputReferralCode)
        .Field("myReferralCode", &ReferralCodeDemo::myReferralCode)
        .Field("referredBy", &ReferralCodeDemo::referredBy)
        .Field("redeemGroup", &ReferralCodeDemo::redeemGroup)
        .Field("badgeName", &ReferralCodeDemo::badgeName)
        .Field("errorMsg", &ReferralCodeDemo::errorMsg)
        .Method("OnRedeemClicked", &ReferralCodeDemo::OnRedeemClicked)
        .Method("CopyToClipBoard", &ReferralCodeDemo::CopyToClipBoard)
        .Method("GetInventory", &ReferralCodeDemo::GetInventory)
        .Method("ShowRedeemGroup", &ReferralCodeDemo::ShowRedeemGroup)
        .Method("HideRedeemGroup", &ReferralCodeDemo::HideRedeemGroup)
        .Method("ShowReferredGroup", &ReferralCodeDemo::ShowReferredGroup)
        .Method("HideReferredGroup", &ReferralCodeDemo::HideReferredGroup)
        .Method("ClearError", &ReferralCodeDemo::ClearError);
}

std::string ReferralCodeDemo::StorePage(const std::string& package) {
    return "https://play.google.com/store/apps/details?id=" + package;
}

std::string ReferralCodeDemo::ReferralText(const std::string& code, const std::string& product,
                                           const std::string& storeLink) {
    return "Install " + product + " now and earn 50 sats! Use my referral code on sign up and claim reward.\n" +
           "Referral code: " + code + "\nAvailable now on Android: " + storeLink + "\nComing Soon on iOS";
}

// Called from Start, so no code can be redeemed before the inventory has told whether the badge is
// already owned.
void ReferralCodeDemo::LockUI() {
    HideRedeemGroup();
    if (redeem) redeem->interactable = false;
}

void ReferralCodeDemo::UnlockUI() {
    // The search must come first, because the branch below reads the flag it sets. The button is
    // made interactable in both cases; with the badge found it is the hidden group that withdraws
    // the offer.
    SearchForReferralBadge();
    if (wasReferralBageFound) HideRedeemGroup();
    else ShowRedeemGroup();
    if (redeem) redeem->interactable = true;
}

void ReferralCodeDemo::ShowRedeemGroup() {
    if (redeemGroup) redeemGroup->gameObject()->SetActive(true);
}

void ReferralCodeDemo::HideRedeemGroup() {
    if (redeemGroup) redeemGroup->gameObject()->SetActive(false);
}

void ReferralCodeDemo::SearchForReferralBadge() {
    // Reset before the scan, since the loop only ever turns the flag on; without this a badge from
    // an earlier list would still count. An empty inventory therefore gives false.
    wasReferralBageFound = false;
    for (const auto& item : inventory) wasReferralBageFound |= item == badgeName;
}

void ReferralCodeDemo::OnLoginCallback(const std::string& playerId) {
    engine::Log::Info("Login Successful. Welcome Player:" + playerId + "!", this);
    engine::Log::Info("Your friend referral code is: " + playerId, this);
    if (myReferralCode) myReferralCode->text = playerId;
    // Stored apart from the label, so the clipboard text works from this copy even when no label
    // is assigned.
    referralCode = playerId;
    GetInventory();
}

void ReferralCodeDemo::GetInventory() {
    engine::Log::Info("Getting the player inventory...", this);
    BackendClient::Instance().Call("/Client/GetUserInventory", Json::object(), this,
                                   [this](const Json& data) { OnInventory(data); },
                                   [this](const std::string& e) { OnBackendError(e); });
}

void ReferralCodeDemo::OnInventory(const Json& data) {
    const Json items = data.is_object() ? data.value("Inventory", Json::array()) : Json::array();
    // A missing "Inventory" key has become an empty list and passes, while a key of another kind,
    // such as null, stops here. Returning ahead of clear() keeps the ids from the last good reply.
    if (!items.is_array()) {
        engine::Log::Error("Malformed inventory reply", this);
        return;
    }
    inventory.clear();
    for (const auto& item : items) {
        // An entry without a text "ItemId" is skipped and the rest are still read. The test also
        // protects the lookup after it: indexing a const JSON object needs the key to exist.
        if (item.is_object() && item.value("ItemId", Json()).is_string()) inventory.push_back(item["ItemId"]);
    }
    engine::Log::Info("Inventory retrieved. You have " + std::to_string(inventory.size()) + " items.", this);
    const Json currency = data.value("VirtualCurrency", Json::object());
    // The points are only logged here. A missing "PT" or a value that is not an integer is logged
    // as 0.
    const Json pt = currency.is_object() ? currency.value("PT", Json(0)) : Json(0);
    engine::Log::Info("You have " + std::to_string(pt.is_number_integer() ? pt.get<long long>() : 0) + " Points.", this);
    // Comes last because UnlockUI searches the list just filled.
    UnlockUI();
}

void ReferralCodeDemo::RedeemReferralCode() {
    engine::Log::Info("REDEEMING...", this);
    // An unassigned input field sends an empty code; the text is passed on as typed, without
    // trimming or a local check.
    BackendClient::Instance().ExecuteCloudScript(
        "RedeemReferral", Json{{"referralCode", inputReferralCode ? inputReferralCode->text() : std::string()}}, true,
        this, [this](const Json& result) { OnRedeemReply(result); }, [this](const std::string& e) { OnBackendError(e); });
}

void ReferralCodeDemo::OnRedeemReply(const Json& result) {
    // A reply without "errorDetails" yields an empty string, so ShowError wipes whatever message
    // was on screen. A value that is not text leaves the message alone.
    const auto details = result.is_object() ? result.value("errorDetails", Json("")) : Json("");
    if (details.is_string()) ShowError(details.get<std::string>());
    const auto reply = ResponseData::Read(result);
    if (!reply) {
        engine::Log::Error("Malformed referral reply", this);
        return;
    }
    engine::Log::Info(reply->success ? "True" : "False", this);
    if (!reply->success) {
        // Replaces the text set from "errorDetails" above, so on a refusal the script's own "data"
        // is what the player reads.
        ShowError(reply->data);
        return;
    }
    engine::Log::Info("SUCCESS!...\nYou Just Recieved:", this);
    // Adding the badge locally lets the search find it without another inventory request. The next
    // inventory reply replaces the whole list, so from then on the backend's answer decides.
    inventory.push_back(badgeName);
    SearchForReferralBadge();
    HideRedeemGroup();
    // The controller is optional: without one, the points refresh and the closing of its panel are
    // skipped, and the confirmation panel still opens.
    if (auto* backend = PlayfabGameController::Instance.get()) {
        backend->GetPoint();
        if (backend->ReferralPanel) backend->ReferralPanel->SetActive(false);
    }
    if (redeemedReferralPanel) redeemedReferralPanel->SetActive(true);
}

// Shared by the inventory and redeem requests. It writes to the log only and changes no control or
// on-screen message.
void ReferralCodeDemo::OnBackendError(const std::string& error) {
    engine::Log::Error("Referral request failed: " + error, this);
}

void ReferralCodeDemo::ShowError(const std::string& text) {
    if (errorMsg) errorMsg->text = text;
    // A later message keeps its own three seconds.
    CancelInvoke("ClearError");
    // With messages at 0 s and 2 s, the cancelled first timer would have cleared the second text
    // at 3 s; now it goes at 5 s.
    Invoke("ClearError", 3.0f);
}

void ReferralCodeDemo::ClearError() {
    if (errorMsg) errorMsg->text.clear();
}

void ReferralCodeDemo::CopyToClipBoard() {
    engine::Application::SetClipboardText(ReferralText(referralCode, "Blocky Sniper", StorePage("com.quorbis.blockysniper")));
}

}  // namespace game
