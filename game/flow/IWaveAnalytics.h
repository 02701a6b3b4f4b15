#pragma once

namespace game {

/// The level's analytics recorder as the wave mode sees it. The recorder lives in the online
/// layer, implements this and offers itself when it wakes; without one the wave and level events
/// are skipped.
class IWaveAnalytics {
public:
    virtual ~IWaveAnalytics() = default;
    /// `wave` is 1-based.
    virtual void WaveStarted(int wave) = 0;
    virtual void WaveEnded(int wave) = 0;
    /// The number of waves reached so far.
    virtual void SetWavesReached(int waves) = 0;
    /// The last wave is over: the level counts as finished, its end and play events go out.
    virtual void WavesFinished() = 0;

    static IWaveAnalytics* instance();
    static void Offer(IWaveAnalytics* recorder);
};

}  // namespace game
