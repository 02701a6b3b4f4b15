/*
 * Fills the main menu's header with the balances and sends its buttons on to the online panels.
 * The balances are not kept here: they are read from PlayfabGameController on start and again on
 * every update, so a change there shows without a notification. The panel buttons go to the same
 * controller and are skipped while it does not exist. OpenTournament first passes a tutorial gate
 * kept in the preferences.
 */
#include "game/online/fetchBalance.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Application.h"
#include "game/online/MyLeaderboardManager.h"
#include "game/online/PlayfabGameController.h"

namespace game {

void fetchBalance::Describe(engine::TypeBuilder<fetchBalance>& t) {
    t.Field("MenuSatValueTxt", &fetchBalance::MenuSatValueTxt)
        .Field("tavroText", &fetchBalance::tavroText)
        .Field("_menudaysText", &fetchBalance::_menudaysText)
        .Field("_menuHoursText", &fetchBalance::_menuHoursText)
        .Field("_menuMinutesText", &fetchBalance::_menuMinutesText)
        .Field("_menuSecondsText", &fetchBalance::_menuSecondsText)
        .Field("LeaderboardTimerBtn", &fetchBalance::LeaderboardTimerBtn)
        .Method("updateHeaderScores", &fetchBalance::updateHeaderScores)
        .Method("OpenTournament", &fetchBalance::OpenTournament)
        .Method("TournamentBtn", &fetchBalance::TournamentBtn)
        .Method("RedeemPanel", &fetchBalance::RedeemPanel)
        .Method("LuckyPanel", &fetchBalance::LuckyPanel)
        .Method("SharePanel", &fetchBalance::SharePanel)
        .Method("LeaderboardPanel", &fetchBalance::LeaderboardPanel)
        .Method("OpenReferrelPanel", &fetchBalance::OpenReferrelPanel)
        .Method("FollowAndWinPanel", &fetchBalance::FollowAndWinPanel)
        .Method("OpenLink", &fetchBalance::OpenLink);
}

void fetchBalance::Awake() {
    instance = engine::Ref<fetchBalance>(this);
    // anim is not among the described fields, so it is looked up here; without an Animator the
    // header still shows its texts.
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) anim = engine::Ref<engine::Animator>(a);
}

void fetchBalance::OnDisable() {
    if (PlayfabGameController::Instance && LeaderboardTimerBtn) LeaderboardTimerBtn->SetActive(false);
}

void fetchBalance::updateHeaderScores() {
    auto* backend = PlayfabGameController::Instance.get();
    // Until the controller exists, the texts keep what they show.
    if (!backend) return;
    if (MenuSatValueTxt) MenuSatValueTxt->text = std::to_string(backend->Totalsats) + " sats";
    // Tavro gets two decimals: a balance of 1.5 shows as "1.50 tvr".
    if (tavroText) tavroText->text = engine::Fmt::Fixed(backend->TotalTavro, 2) + " tvr";
    // The Animator is on only while the balance is above zero.
    if (anim) anim->SetEnabled(backend->TotalTavro > 0.0f);
}

void fetchBalance::TournamentWithTutorialGate(const engine::Object* from) {
    engine::Log::Info("Tournament button", from);
    // With 0, also the default for a key never written, and with 2 the press goes straight to the
    // weekly board. With 1 it takes the tutorial branch instead and stores 2, so the next press
    // opens the board.
    const int shown = engine::Prefs::GetInt("TutorailData", 0);
    if (shown == 1) {
        auto* board = MyLeaderboardManager::instance.get();
        if (board && board->leaderboardTutorial) board->leaderboardTutorial->SetActive(true);
        engine::Prefs::SetInt("TutorailData", 2);
        return;
    }
    if (auto* backend = PlayfabGameController::Instance.get()) backend->ShowTournament("weekly");
    else engine::Log::Error("No backend controller for the tournament", from);
}

void fetchBalance::OpenTournament() { TournamentWithTutorialGate(this); }

// Opens the same weekly board as OpenTournament but skips the tutorial gate.
void fetchBalance::TournamentBtn() {
    if (auto* backend = PlayfabGameController::Instance.get()) backend->ShowTournament("weekly");
}

void fetchBalance::RedeemPanel() {
    if (auto* backend = PlayfabGameController::Instance.get()) backend->OpenWithdrawPanel();
}
void fetchBalance::LuckyPanel() {
    if (auto* backend = PlayfabGameController::Instance.get()) backend->OpenLuckyWheelPanel();
}
void fetchBalance::SharePanel() {
    if (auto* backend = PlayfabGameController::Instance.get()) backend->OpenSharePanel();
}
void fetchBalance::LeaderboardPanel() {
    if (auto* backend = PlayfabGameController::Instance.get()) backend->OpenLeaderboardPanel();
}
void fetchBalance::OpenReferrelPanel() {
    auto* backend = PlayfabGameController::Instance.get();
    // This panel is switched on directly instead of through a controller method, so its own
    // reference has to be checked too.
    if (backend && backend->ReferPanel) backend->ReferPanel->SetActive(true);
}
void fetchBalance::FollowAndWinPanel() {
    auto* backend = PlayfabGameController::Instance.get();
    if (backend && backend->FollowAndWinPanel) backend->FollowAndWinPanel->SetActive(true);
}

void fetchBalance::OpenLink(std::string url) { engine::Application::OpenURL(url); }

}  // namespace game
