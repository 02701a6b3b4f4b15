/*
 * Fills the board labels with two chained backend calls: the top ten first and then, once that
 * reply has been read, the player's own row. Both replies go through the same checked reader, and
 * a failed call or malformed reply is logged and writes no label. A failure in the first step also
 * means that the second call is not sent.
 */
#include "game/online/LeaderboardManager.h"

#include "engine/core/Log.h"
#include "game/online/BackendClient.h"

namespace game {

using Json = nlohmann::json;

void LeaderboardManager::Describe(engine::TypeBuilder<LeaderboardManager>& t) {
    t.Field("WinnerTxt", &LeaderboardManager::WinnerTxt)
        .Field("URankTxt", &LeaderboardManager::URankTxt)
        .Field("UNameTxt", &LeaderboardManager::UNameTxt)
        .Field("UScoreTxt", &LeaderboardManager::UScoreTxt)
        .Field("RankTxt", &LeaderboardManager::RankTxt)
        .Field("NameTxt", &LeaderboardManager::NameTxt)
        .Field("ScoreTxt", &LeaderboardManager::ScoreTxt)
        .Method("GetTopPlayers", &LeaderboardManager::GetTopPlayers);
}

namespace {

struct Row {
    std::int64_t position = 0;
    std::int64_t value = 0;
    std::string name;
};

/// The rows of a board reply; false when it is not one.
bool ReadRows(const Json& data, std::vector<Row>& out) {
    // The contains test must come before the lookup, because operator[] on a const Json requires
    // the key to exist.
    if (!data.is_object() || !data.contains("Leaderboard") || !data["Leaderboard"].is_array()) return false;
    for (const auto& e : data["Leaderboard"]) {
        // A missing key yields a null Json, so absent and non-integer numbers fail the same test.
        // Rows read before the bad one stay in out, so callers must drop it on false.
        if (!e.is_object() || !e.value("Position", Json()).is_number_integer() ||
            !e.value("StatValue", Json()).is_number_integer())
            return false;
        // The name is optional: a missing or non-string one becomes empty text instead of
        // rejecting the whole reply.
        const auto name = e.value("DisplayName", Json());
        out.push_back({e["Position"].get<std::int64_t>(), e["StatValue"].get<std::int64_t>(),
                       name.is_string() ? name.get<std::string>() : std::string()});
    }
    return true;
}

void Put(engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void LeaderboardManager::GetTopPlayers() {
    BackendClient::Instance().Call(
        "/Client/GetLeaderboard", Json{{"StatisticName", "PlayerScore"}, {"StartPosition", 0}, {"MaxResultsCount", 10}},
        this, [this](const Json& data) { OnTopList(data); },
        [this](const std::string& e) { engine::Log::Error("Failed to retrieve leaderboard: " + e, this); });
}

void LeaderboardManager::OnTopList(const Json& data) {
    std::vector<Row> rows;
    if (!ReadRows(data, rows)) {
        engine::Log::Error("Failed to retrieve leaderboard: malformed reply", this);
        return;
    }
    // The shortest list sets the limit: 10 rows with label lists of 10, 10 and 8 write 8 rows.
    // Labels past it keep their old text.
    const std::size_t shown = std::min({rows.size(), RankTxt.size(), NameTxt.size(), ScoreTxt.size()});
    for (std::size_t i = 0; i < shown; ++i) {
        // Positions count from zero, so position 0 shows as "1.".
        Put(RankTxt[i], std::to_string(rows[i].position + 1) + ".");
        Put(NameTxt[i], rows[i].name);
        Put(ScoreTxt[i], std::to_string(rows[i].value));
    }
    // Copied from the label, not from the reply, so without a first name label the winner text is
    // left alone.
    if (!NameTxt.empty() && NameTxt[0]) Put(WinnerTxt, NameTxt[0]->text);
    BackendClient::Instance().Call(
        "/Client/GetLeaderboardAroundPlayer", Json{{"StatisticName", "PlayerScore"}, {"MaxResultsCount", 1}}, this,
        [this](const Json& own) { OnOwnRow(own); },
        [this](const std::string& e) { engine::Log::Error("Failed to retrieve player leaderboard data: " + e, this); });
}

void LeaderboardManager::OnOwnRow(const Json& data) {
    std::vector<Row> rows;
    if (!ReadRows(data, rows)) {
        engine::Log::Error("Failed to retrieve player leaderboard data: malformed reply", this);
        return;
    }
    if (rows.empty()) {
        engine::Log::Info("Player data not found in the leaderboard", this);
        return;
    }
    const auto& own = rows[0];
    // A score of zero leaves the player's labels untouched. The log line below is written either
    // way, with the zero-based position.
    if (own.value > 0) {
        Put(URankTxt, std::to_string(own.position + 1) + ".");
        Put(UNameTxt, own.name);
        Put(UScoreTxt, std::to_string(own.value));
    }
    engine::Log::Info("Position: " + std::to_string(own.position) + ", Name: " + own.name +
                          ", Score: " + std::to_string(own.value),
                      this);
}

}  // namespace game
