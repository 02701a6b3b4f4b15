/*
 * Fills the tournament board from two server requests and runs its countdown.
 * GetPlayerLeaderboardData asks for the player's own row; its reply sets the rank and score
 * labels, requests the top list through GetTopPlayers and starts Countdown when a reset time came
 * along. Both replies pass through Rows, which checks the fields before they are read. One
 * instance survives scene loads, and its isTimerActive flag together with the visible panel keeps
 * the countdown going.
 */
#include "game/online/MyLeaderboardManager.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/system/DateTime.h"
#include "game/online/BackendClient.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/fetchBalance.h"

namespace game {

using Json = nlohmann::json;

void MyLeaderboardManager::Describe(engine::TypeBuilder<MyLeaderboardManager>& t) {
    t.Field("leaderboardTutorial", &MyLeaderboardManager::leaderboardTutorial)
        .Field("leaderboardContainer", &MyLeaderboardManager::leaderboardContainer)
        .Field("leaderboardScoreUI", &MyLeaderboardManager::leaderboardScoreUI)
        .Field("URankTxt", &MyLeaderboardManager::URankTxt)
        .Field("UScoreTxt", &MyLeaderboardManager::UScoreTxt)
        .Field("daysText", &MyLeaderboardManager::daysText)
        .Field("HoursText", &MyLeaderboardManager::HoursText)
        .Field("MinutesText", &MyLeaderboardManager::MinutesText)
        .Field("SecondsText", &MyLeaderboardManager::SecondsText)
        .Field("isTimerActive", &MyLeaderboardManager::isTimerActive)
        .Field("LeaderboardPanel", &MyLeaderboardManager::LeaderboardPanel)
        .Field("EntryFee", &MyLeaderboardManager::EntryFee)
        .Method("GetPlayer", &MyLeaderboardManager::GetPlayer)
        .Method("GetPlayerLeaderboardData", &MyLeaderboardManager::GetPlayerLeaderboardData)
        .Method("GetTopPlayers", &MyLeaderboardManager::GetTopPlayers)
        .Method("EnrollTournament", &MyLeaderboardManager::EnrollTournament)
        .Method("StartTimer", &MyLeaderboardManager::StartTimer)
        .Method("FindMenuPanel", &MyLeaderboardManager::FindMenuPanel)
        .Method("Tutorial", &MyLeaderboardManager::Tutorial);
}

// The first instance stays and later ones remove themselves. The flag is needed because Start may
// still be called on an object already marked for destruction.
void MyLeaderboardManager::Awake() {
    if (instance && instance.get() != this) {
        duplicate = true;
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<MyLeaderboardManager>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void MyLeaderboardManager::OnDestroy() {
    // A leaving duplicate must not clear the reference to the kept instance.
    if (instance.get() == this) instance = {};
}

void MyLeaderboardManager::Start() {
    if (!duplicate) Invoke("Tutorial", 4.0f);
}

// Shown once: the stored 1 makes later calls return at the first line, also after a restart.
void MyLeaderboardManager::Tutorial() {
    if (engine::Prefs::GetInt("TutorailData", 0) != 0) return;
    if (leaderboardTutorial) leaderboardTutorial->SetActive(true);
    engine::Prefs::SetInt("TutorailData", 1);
}

// Takes the statistic from the controller's current tournament type, so the board follows a change
// of type on the next request. Weekly stands in while there is no controller.
std::string MyLeaderboardManager::Statistic() const {
    auto* backend = PlayfabGameController::Instance.get();
    return PlayfabGameController::StatisticOf(backend ? backend->tournamentType
                                                      : PlayfabGameController::TournamentType::WEEKLY);
}

void MyLeaderboardManager::GetPlayer() {
    if (auto* backend = PlayfabGameController::Instance.get()) backend->EnrolledInTournament();
    else engine::Log::Error("No backend controller for the tournament", this);
}

void MyLeaderboardManager::EnrollTournament() {
    auto* backend = PlayfabGameController::Instance.get();
    if (!backend) {
        engine::Log::Error("No backend controller for the tournament", this);
        return;
    }
    using T = PlayfabGameController::TournamentType;
    const T type = backend->tournamentType;
    const char* text = type == T::DAILY ? "daily" : type == T::WEEKLY ? "weekly" : "monthly";
    // The fee and its label come from the same type value, so they cannot disagree.
    backend->subtractTavroForTournament(PlayfabGameController::FeeOf(type), text);
}

void MyLeaderboardManager::GetPlayerLeaderboardData() {
    // Set before the request, because the Countdown started by the reply leaves at once when the
    // flag is false.
    isTimerActive = true;
    leaderBoard = Statistic();
    engine::Log::Info(leaderBoard + " LeaderBoard", this);
    BackendClient::Instance().Call(
        "/Client/GetLeaderboardAroundPlayer", Json{{"StatisticName", leaderBoard}, {"MaxResultsCount", 1}}, this,
        [this](const Json& data) { OnOwnRow(data); },
        [this](const std::string& e) { engine::Log::Error("Failed to retrieve player leaderboard data: " + e, this); });
}

namespace {

/// The board rows of a reply, or nullopt when the reply is not a board.
std::optional<Json> Rows(const Json& data) {
    // The order matters: a const json may not be indexed with a key it lacks, so contains comes
    // before the subscript.
    if (!data.is_object() || !data.contains("Leaderboard") || !data["Leaderboard"].is_array()) return std::nullopt;
    for (const auto& row : data["Leaderboard"]) {
        // A missing field reads as null and fails its type check. One bad row refuses the whole
        // board, so the callers can convert these three fields without further checks. DisplayName
        // is not required here.
        if (!row.is_object() || !row.value("PlayFabId", Json()).is_string() ||
            !row.value("StatValue", Json()).is_number_integer() || !row.value("Position", Json()).is_number_integer())
            return std::nullopt;
    }
    return data["Leaderboard"];
}

}  // namespace

void MyLeaderboardManager::OnOwnRow(const Json& data) {
    const auto rows = Rows(data);
    if (!rows) {
        engine::Log::Error("Malformed leaderboard reply", this);
        return;
    }
    // A player without a row still gets to see the top list, but no countdown is started.
    if (rows->empty()) {
        GetTopPlayers();
        engine::Log::Info("Player data not found in the leaderboard", this);
        return;
    }
    const auto& own = (*rows)[0];
    const auto value = own["StatValue"].get<std::int64_t>();
    const auto position = own["Position"].get<std::int64_t>();
    // Positions count from zero, so position 0 is shown as "1.". A negative value leaves both
    // labels as they were.
    if (value >= 0) {
        if (URankTxt) URankTxt->text = std::to_string(position + 1) + ".";
        if (UScoreTxt) UScoreTxt->text = std::to_string(value);
    }
    engine::Log::Info("<color=green>Position: " + std::to_string(position) + ", Name: " + own["PlayFabId"].get<std::string>() +
                          ", Score: " + std::to_string(value) + "</color>",
                      this);
    // Requested before the reset time is looked at, so a reply without NextReset still fills the
    // list and leaves a running countdown alone.
    GetTopPlayers();
    if (!data.contains("NextReset") || !data["NextReset"].is_number_integer()) return;
    // One countdown at a time: a new reply replaces the running one.
    StopRoutine("Countdown");
    StartRoutine("Countdown", Countdown(data["NextReset"].get<std::int64_t>()));
}

void MyLeaderboardManager::GetTopPlayers() {
    leaderBoard = Statistic();
    BackendClient::Instance().Call(
        "/Client/GetLeaderboard", Json{{"StatisticName", leaderBoard}, {"StartPosition", 0}, {"MaxResultsCount", 50}}, this,
        [this](const Json& data) { OnTopList(data); },
        [this](const std::string& e) { engine::Log::Error("Failed to retrieve leaderboard: " + e, this); });
}

void MyLeaderboardManager::OnTopList(const Json& data) {
    const auto rows = Rows(data);
    if (!rows) {
        engine::Log::Error("Malformed leaderboard reply", this);
        return;
    }
    if (!leaderboardContainer || !leaderboardScoreUI) {
        engine::Log::Error("The tournament board has no row container or row template", this);
        return;
    }
    // Goes from the last child to the first, so the remaining indices hold even if a child leaves
    // the list at once. The row template must not be a child of this container, or it would be
    // removed with the old rows.
    for (int i = leaderboardContainer->childCount() - 1; i >= 0; --i) {
        if (auto* child = leaderboardContainer->GetChild(i)) engine::Object::Destroy(child->gameObject());
    }
    for (const auto& entry : *rows) {
        auto* made = engine::GameObject::Instantiate(leaderboardScoreUI->gameObject(), leaderboardContainer.get());
        auto* row = made ? made->GetComponent<LeaderboardPlayerContainer>() : nullptr;
        if (!row) continue;
        const auto position = entry["Position"].get<std::int64_t>();
        const auto id = entry["PlayFabId"].get<std::string>();
        made->name = id;
        row->rank(std::to_string(position + 1));
        const auto name = entry.value("DisplayName", Json());
        // A player who has not chosen a name is listed by id.
        row->userName(name.is_string() ? name.get<std::string>() : id);
        row->score(std::to_string(entry["StatValue"].get<std::int64_t>()));
        if (row->prize) row->prize->SetActive(position == 0);
    }
}

// Splits the seconds by division and remainder: 93784 gives 1 day, 2 hours, 3 minutes and 4
// seconds, so "01 :", "02 :", "03 :" and "04". Days do not wrap and may take more than two digits.
void MyLeaderboardManager::CountdownTexts(std::int64_t seconds, std::string& days, std::string& hours,
                                          std::string& minutes, std::string& secs) {
    if (seconds < 0) seconds = 0;
    auto two = [](std::int64_t v) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
        return std::string(buf);
    };
    days = two(seconds / 86400) + " :";
    hours = two(seconds / 3600 % 24) + " :";
    minutes = two(seconds / 60 % 60) + " :";
    secs = two(seconds % 60);
}

// Updates the labels about once a second and ends when isTimerActive is cleared or the panel is no
// longer visible. Once it has ended, setting the flag again does not revive it; that takes a new
// GetPlayerLeaderboardData.
engine::Routine MyLeaderboardManager::Countdown(std::int64_t nextReset) {
    while (isTimerActive) {
        // Waits in real time, so a paused game does not hold the countdown. The first text appears
        // one second after the start.
        co_await engine::WaitForSecondsRealtime(1.0f);
        // The countdown belongs to its board: a closed board stops it.
        if (!LeaderboardPanel || !LeaderboardPanel->activeInHierarchy()) {
            isTimerActive = false;
            break;
        }
        std::string d, h, m, s;
        // Worked out anew from the UTC clock on every pass instead of counting down, so late or
        // skipped passes add no drift.
        CountdownTexts(nextReset - engine::DateTime::UtcNow().ToUnixSeconds(), d, h, m, s);
        const auto put = [](engine::Ref<engine::Text>& label, const std::string& text) {
            if (label) label->text = text;
        };
        put(daysText, d);
        put(HoursText, h);
        put(MinutesText, m);
        put(SecondsText, s);
        // The menu header shows the same texts, and its labels are optional like the ones on the
        // board.
        if (auto* header = fetchBalance::instance.get()) {
            put(header->_menudaysText, d);
            put(header->_menuHoursText, h);
            put(header->_menuMinutesText, m);
            put(header->_menuSecondsText, s);
        }
    }
}

}  // namespace game
