#pragma once

namespace game {

/// The level scene's analytics recorder as the level end sees it. The recorder of the online layer
/// implements it and offers itself when it wakes; the first live one is the instance, and a level
/// without one sends no level events.
class ILevelAnalytics {
public:
    virtual ~ILevelAnalytics() = default;
    /// The level was won: marks it finished (so leaving it no longer reports an abandoned run),
    /// then sends its end and played events.
    virtual void LevelFinished() = 0;

    static ILevelAnalytics* instance();
    static void Offer(ILevelAnalytics* recorder);
};

}  // namespace game
