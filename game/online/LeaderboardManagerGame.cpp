/*
 * Connects the level leaderboard panel to the platform game service in two separate directions.
 * Scores go out through ReportLevelScore, which picks a board, asks for a sign-in when there is
 * none and reports. The panel is filled by OpenLeaderboard, which writes ranks and scores from the
 * lists in memory and then requests the names. Their arrival in UsersLoaded completes the panel,
 * the player's own row included.
 */
#include "game/online/LeaderboardManagerGame.h"

#include "game/core/Locator.h"
#include "game/flow/UIPoitSystemController.h"

#include "platform/gameservices/GameServices.h"

namespace game {

namespace {
constexpr const char* kBoards[LeaderboardIds::Count] = {
    "CgkIvantrel0100001", "CgkIvantrel0200002", "CgkIvantrel0300003", "CgkIvantrel0400004",
    "CgkIvantrel0500005", "CgkIvantrel0600006", "CgkIvantrel0700007", "CgkIvantrel0800008",
    "CgkIvantrel0900009", "CgkIvantrel1000010", "CgkIvantrel1100011", "CgkIvantrel1200012",
    "CgkIvantrel1300013",
};

// Skips a row the list does not have or whose text is gone, so callers may pass row numbers
// without checking the list lengths.
void Write(std::vector<engine::Ref<engine::Text>>& texts, std::size_t row, const std::string& value) {
    if (row < texts.size())
        if (engine::Text* t = texts[row].Alive()) t->text = value;
}
}  // namespace

std::string LeaderboardIds::ForLevel(int level) {
    // Levels count from 1 and the table from 0: level 13 reads entry 12, while 0 and 14 give an
    // empty string.
    if (level < 1 || level > Count) return {};
    return kBoards[level - 1];
}

void LeaderboardManagerGame::Awake() {
    if (engine::GameObject* amazon = leaderboardPathForAmazon.Alive()) amazon->SetActive(false);
}

void LeaderboardManagerGame::LogIn() {
    if (!platform::GameServices::IsAuthenticated()) platform::GameServices::Authenticate({});
}

void LeaderboardManagerGame::AddScore(int score, const std::string& Leaderboard) {
    if (platform::GameServices::IsAuthenticated()) platform::GameServices::ReportScore(score, Leaderboard);
}

void LeaderboardManagerGame::ReportLevelScore(int level, int score) {
    std::string board = LeaderboardIds::ForLevel(level);
    if (!board.empty()) leaderboardID = board;
    LogIn();
    AddScore(score, leaderboardID);
}

void LeaderboardManagerGame::OnShowLeaderBoard() { platform::GameServices::ShowLeaderboardUI(); }

void LeaderboardManagerGame::ClearLeaderboard() {
    for (std::size_t row = 0; row < 4; ++row) {
        Write(leaderboardRanks, row, "");
        Write(leaderboardNames, row, "");
        Write(leaderboardScores, row, "");
    }
}

void LeaderboardManagerGame::OpenLeaderboard() {
    ClearLeaderboard();
    // Stays in row 0 until names arrive and overwrite it, so it remains when nobody is signed in
    // or the list of names is empty.
    Write(leaderboardNames, 0, "No data");
    std::size_t rows = leaderboardRanks.size();
    // The last row is held back for the player, so four rows and ten ranks show three. Testing for
    // rows first keeps the unsigned subtraction from wrapping round to a huge number on an empty
    // list.
    std::size_t shown = std::min(rows > 0 ? rows - 1 : 0, rankList.size());
    for (std::size_t i = 0; i < shown; ++i) {
        Write(leaderboardRanks, i, std::to_string(rankList[i]) + "°");
        if (i < scoreList.size()) Write(leaderboardScores, i, scoreList[i]);
    }
    if (platform::GameServices::IsAuthenticated()) LoadUsers(nameIDList);
}

void LeaderboardManagerGame::LoadUsers(const std::vector<std::string>& ids) {
    // The answer may come after the component is gone, so the callback holds a reference it can
    // test instead of a bare this.
    platform::GameServices::LoadUsers(ids, [self = engine::Ref<LeaderboardManagerGame>(this)](std::vector<std::string> names) {
        if (self) self->UsersLoaded(names);
    });
}

void LeaderboardManagerGame::UsersLoaded(const std::vector<std::string>& names) {
    nameList = names;
    const std::size_t rows = leaderboardNames.size();
    // The same limit as in OpenLeaderboard, counted on the name texts, so a long list cannot run
    // into the player's row.
    const std::size_t shown = std::min(rows > 0 ? rows - 1 : 0, nameList.size());
    for (std::size_t i = 0; i < shown; ++i) Write(leaderboardNames, i, nameList[i]);
    // Called from here, so the player's row is filled only after a names answer, even an empty
    // one.
    LocalUserRankMatch();
}

void LeaderboardManagerGame::LocalUserRankMatch() {
    constexpr std::size_t own = 3;
    // A negative value, such as the initial -1, means there is no rank to show and leaves the cell
    // as it was.
    if (playerScore >= 0) Write(leaderboardRanks, own, std::to_string(playerScore) + "°");
    auto* result = Locator::Get<UIPoitSystemController>();
    Write(leaderboardScores, own, result ? std::to_string(result->Scores[4]) : std::string("No data"));
}

void LeaderboardManagerGame::Describe(engine::TypeBuilder<LeaderboardManagerGame>& t) {
    t.Field("leaderboardID", &LeaderboardManagerGame::leaderboardID)
        .Field("leaderboardRanks", &LeaderboardManagerGame::leaderboardRanks)
        .Field("leaderboardNames", &LeaderboardManagerGame::leaderboardNames)
        .Field("leaderboardScores", &LeaderboardManagerGame::leaderboardScores)
        .Field("leaderboardPathForAmazon", &LeaderboardManagerGame::leaderboardPathForAmazon)
        .Method("LogIn", &LeaderboardManagerGame::LogIn)
        .Method("OnShowLeaderBoard", &LeaderboardManagerGame::OnShowLeaderBoard)
        .Method("ClearLeaderboard", &LeaderboardManagerGame::ClearLeaderboard)
        .Method("OpenLeaderboard", &LeaderboardManagerGame::OpenLeaderboard);
}

}  // namespace game
