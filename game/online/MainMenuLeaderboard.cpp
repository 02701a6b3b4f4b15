/*
 * Keeps the menu's name and balances current by polling on timers. OnEnable starts two repeating
 * calls: CheckName waits for the display name that PlayfabGameController puts in the preferences,
 * and UpdateSatsTavra copies both balances into their labels. The timer button of the fetchBalance
 * header appears together with the name and is hidden again in OnDisable.
 */
#include "game/online/MainMenuLeaderboard.h"

#include "engine/core/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/Application.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/fetchBalance.h"

namespace game {

void MainMenuLeaderboard::Describe(engine::TypeBuilder<MainMenuLeaderboard>& t) {
    t.Field("userProfileName", &MainMenuLeaderboard::userProfileName)
        .Field("txt_tavro", &MainMenuLeaderboard::txt_tavro)
        .Field("txt_sats", &MainMenuLeaderboard::txt_sats)
        .Method("CheckName", &MainMenuLeaderboard::CheckName)
        .Method("UpdateSatsTavra", &MainMenuLeaderboard::UpdateSatsTavra)
        .Method("OpenTournament", &MainMenuLeaderboard::OpenTournament)
        .Method("OpenURL", &MainMenuLeaderboard::OpenURL)
        .Method("OpenConversion", &MainMenuLeaderboard::OpenConversion)
        .Method("OpenWithdrawal", &MainMenuLeaderboard::OpenWithdrawal)
        .Method("OpenShareEarn", &MainMenuLeaderboard::OpenShareEarn)
        .Method("OpenInviteEarn", &MainMenuLeaderboard::OpenInviteEarn)
        .Method("OpenWheel", &MainMenuLeaderboard::OpenWheel);
}

// Invoke finds its targets by these strings, which match the names given in Describe.
void MainMenuLeaderboard::OnEnable() {
    InvokeRepeating("CheckName", 0.5f, 0.1f);
    InvokeRepeating("UpdateSatsTavra", 0.25f, 1.0f);
}

void MainMenuLeaderboard::OnDisable() {
    auto* header = fetchBalance::instance.get();
    if (PlayfabGameController::Instance && header && header->LeaderboardTimerBtn)
        header->LeaderboardTimerBtn->SetActive(false);
}

// An empty name means that the profile reply has not come yet, so the poll goes on.
void MainMenuLeaderboard::CheckName() {
    const auto name = engine::Prefs::GetString("DisplayName", "");
    if (name.empty()) return;
    if (userProfileName) userProfileName->text = name;
    // Ends the poll after the first hit; the next OnEnable starts it again.
    CancelInvoke("CheckName");
    auto* header = fetchBalance::instance.get();
    if (header && header->LeaderboardTimerBtn) header->LeaderboardTimerBtn->SetActive(true);
}

// The tavro figure is the one GetTavro last stored, so it can show before a login. The satoshi
// count is read from the controller and shows 0 without one.
void MainMenuLeaderboard::UpdateSatsTavra() {
    if (txt_tavro) txt_tavro->text = engine::Fmt::Float(engine::Prefs::GetFloat("tavro", 0.0f)) + " tavro";
    auto* backend = PlayfabGameController::Instance.get();
    if (txt_sats) txt_sats->text = std::to_string(backend ? backend->Totalsats : 0) + " sats";
}

void MainMenuLeaderboard::OpenTournament() { fetchBalance::TournamentWithTutorialGate(this); }

void MainMenuLeaderboard::OpenURL(std::string url) { engine::Application::OpenURL(url); }

}  // namespace game
