#pragma once

namespace game {

/// The backend's level rewards as the level end sees them. The award is asked for by event: the
/// client names the finished level and never an amount; the backend owns the amount and the
/// once-per-level rule. The online layer implements it and offers itself; without one nothing is
/// awarded.
class ILevelRewards {
public:
    virtual ~ILevelRewards() = default;
    virtual void LevelFinished(int levelNumber) = 0;

    static ILevelRewards* instance();
    static void Offer(ILevelRewards* rewards);
};

}  // namespace game
