#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/screens/ILevelLeaderboard.h"

namespace game {

/// The platform leaderboards' identifiers: levels 1 to 12, and 13 for the survival mode.
class LeaderboardIds {
public:
    static constexpr int Count = 13;
    /// The board of `level` (1 to 13), or empty.
    static std::string ForLevel(int level);
};

/// The result screen's leaderboard panel: signs in to the platform game service and reports the
/// run's score to the level's board.
class LeaderboardManagerGame : public engine::MonoBehaviour, public ILevelLeaderboard {
    VANTREL_TYPE(LeaderboardManagerGame, engine::MonoBehaviour)

    std::string leaderboardID = LeaderboardIds::ForLevel(1);
    /// Four rows; row 3 is the player's own.
    std::vector<engine::Ref<engine::Text>> leaderboardRanks, leaderboardNames, leaderboardScores;
    std::vector<int> rankList;
    std::vector<std::string> nameIDList, nameList, scoreList;
    long long playerScore = -1;
    engine::Ref<engine::GameObject> leaderboardPathForAmazon;

    void LogIn() override;
    /// Reports `score` to `Leaderboard` when signed in; otherwise nothing.
    void AddScore(int score, const std::string& Leaderboard);
    /// Picks the board of `level` (any other level keeps the current one), signs in when needed and
    /// reports the score.
    void ReportLevelScore(int level, int score) override;
    void OnShowLeaderBoard() override;
    void ClearLeaderboard() override;
    /// Ranks and scores of the list, then (signed in) the players' names and the own row.
    void OpenLeaderboard();
    void LoadUsers(const std::vector<std::string>& ids);
    void UsersLoaded(const std::vector<std::string>& names);
    /// Row 3: the player's rank and the last result's total ("No data" without one).
    void LocalUserRankMatch();

    static void Describe(engine::TypeBuilder<LeaderboardManagerGame>& t);

private:
    void Awake() override;
    void Start() override { LogIn(); }
};

}  // namespace game
