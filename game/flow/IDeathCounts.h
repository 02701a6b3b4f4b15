#pragma once

namespace game {

/// The run's death and rewarded-video counters the completion event reports. The analytics
/// manager implements it and offers itself; without one the counts are sent as 0.
class IDeathCounts {
public:
    virtual ~IDeathCounts() = default;
    virtual int NumberOfDeaths() const = 0;
    virtual int NumberOfDeathWatches() const = 0;
    virtual int NumberOfAmmoWatches() const = 0;

    static IDeathCounts* instance();
    static void Offer(IDeathCounts* counts);
};

}  // namespace game
