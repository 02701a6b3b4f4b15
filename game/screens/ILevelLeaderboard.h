#pragma once

namespace game {

/// The result screen's platform leaderboard panel, implemented by the online layer and wired in
/// the scene; without one nothing is posted.
class ILevelLeaderboard {
public:
    virtual ~ILevelLeaderboard() = default;
    /// Signs in to the platform game service when not signed in.
    virtual void LogIn() = 0;
    /// Picks the board of `level` (1 to 13; any other level keeps the current board) and posts
    /// `score` to it when signed in.
    virtual void ReportLevelScore(int level, int score) = 0;
    virtual void ClearLeaderboard() = 0;
    /// Opens the platform's own leaderboard screen.
    virtual void OnShowLeaderBoard() = 0;
};

}  // namespace game
