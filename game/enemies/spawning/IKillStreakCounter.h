#pragma once

namespace game {

/// The level's kill-streak counter as an enemy's death sees it; the screens implement it.
class IKillStreakCounter {
public:
    virtual ~IKillStreakCounter() = default;
    /// enemiesKilled + 1 and countdown = killTimer.
    virtual void CountKill() = 0;
};

}  // namespace game
