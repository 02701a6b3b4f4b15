/*
 * Builds share texts for the platform's share sheet and opens invite locks from a stored count.
 * ShareCode and ShareBtn go through the ShareTextAndURL overloads, which log the text and end in
 * one helper that fills the intent. socioshare fills its own intent, because it also sets a
 * subject and a title, and sends it at the end of the frame. UpdateStatus stands apart from
 * sharing and reads the invite count from Prefs.
 */
#include "game/online/ShareManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Application.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/ReferralCodeDemo.h"
#include "platform/sharing/ShareSheet.h"

namespace game {

void ShareManager::Describe(engine::TypeBuilder<ShareManager>& t) {
    t.Field("Locks", &ShareManager::Locks)
        .Field("RewardSats", &ShareManager::RewardSats)
        .Field("TotalInvitedTxt", &ShareManager::TotalInvitedTxt)
        .Method("ShareCode", &ShareManager::ShareCode)
        .Method("ShareBtn", &ShareManager::ShareBtn)
        .Method("UpdateStatus", &ShareManager::UpdateStatus);
}

namespace {

void ShareText(const std::string& text, const char* chooser) {
    platform::ShareSheet::Intent intent;
    intent.extras[platform::ShareSheet::Text] = text;
    intent.chooserTitle = chooser;
    platform::ShareSheet::Share(std::move(intent));
}

}  // namespace

void ShareManager::ShareTextAndURL(const std::string& text) {
    engine::Log::Info(text);
    ShareText(text, "Share via");
}

void ShareManager::ShareTextAndURL(const std::string& text, const std::string& url) {
    engine::Log::Info(text + " " + url);
    ShareText(text + "\n\n" + url, "Share via");
}

// The referral code sits on a component of the backend controller's own game object, so both must
// exist; otherwise nothing is copied or shared.
void ShareManager::ShareCode() {
    auto* backend = PlayfabGameController::Instance.get();
    auto* referral = backend ? backend->gameObject()->GetComponent<ReferralCodeDemo>() : nullptr;
    if (!referral) {
        engine::Log::Error("No referral code to share", this);
        return;
    }
    // Copied before the sheet opens, so the code is on the clipboard even when the player
    // dismisses the sheet.
    engine::Application::SetClipboardText(referral->referralCode);
    ShareTextAndURL(ReferralCodeDemo::ReferralText(referral->referralCode, "Vantrel",
                                                   ReferralCodeDemo::StorePage("com.quorbis.vantrel")));
}

void ShareManager::ShareBtn() {
    ShareTextAndURL("Hello, This is " + engine::Application::productName(),
                    ReferralCodeDemo::StorePage(engine::Application::identifier()));
}

// Expects ascending thresholds, because currentTarget keeps what the last reached one wrote. With
// RewardSats {5, 10, 20} and 12 invites, locks 0 and 1 open and currentTarget ends at 20. Locks
// are opened here but not closed again.
void ShareManager::UpdateStatus() {
    const int invited = engine::Prefs::GetInt("TotalInvited", 0);
    if (TotalInvitedTxt) TotalInvitedTxt->text = std::to_string(invited);
    // Lists of unequal length are cut to the shorter one, so neither index runs past its end.
    const std::size_t n = std::min(Locks.size(), RewardSats.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (invited < RewardSats[i]) continue;
        if (Locks[i]) Locks[i]->SetActive(false);
        if (i + 1 < RewardSats.size()) currentTarget = RewardSats[i + 1];
    }
    if (currentTarget == 0) currentTarget = 1;
}

void socioshare::Describe(engine::TypeBuilder<socioshare>& t) {
    t.Field("subject", &socioshare::subject)
        .Field("body", &socioshare::body)
        .Method("OnAndroidTextSharingClick", &socioshare::OnAndroidTextSharingClick);
}

void socioshare::OnEnable() { engine::Log::Info("onenable", this); }

void socioshare::OnAndroidTextSharingClick() {
    engine::Log::Info("shareclick", this);
    StartRoutine("ShareAtEndOfFrame", ShareAtEndOfFrame());
}

// Subject and body are read after the wait, so a change made later in the same frame is still
// shared.
engine::Routine socioshare::ShareAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    platform::ShareSheet::Intent intent;
    intent.extras[platform::ShareSheet::Subject] = subject;
    intent.extras[platform::ShareSheet::Title] = "Vantrel";
    intent.extras[platform::ShareSheet::Text] = body;
    intent.chooserTitle = "Share Via";
    platform::ShareSheet::Share(std::move(intent));
}

}  // namespace game
