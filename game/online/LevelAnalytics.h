#pragma once
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/flow/ILevelAnalytics.h"
#include "game/flow/IWaveAnalytics.h"

namespace game {

/// The level and wave events of one level scene, with its ad counters and play time.
class LevelAnalytics : public engine::MonoBehaviour, public ILevelAnalytics, public IWaveAnalytics {
    VANTREL_TYPE(LevelAnalytics, engine::MonoBehaviour)

    std::string levelName;
    int levelNumber = 1;
    /// Rewarded continues watched in the level ("{0}_Played"), in the current wave and since the
    /// last "level{0}_Ended".
    int deathAds = 0, ammoAds = 0;
    int deathAdsWave = 0, ammoAdsWave = 0;
    int deathAdsLevel = 0, ammoAdsLevel = 0;
    /// Seconds of game time played.
    float levelTime = 0.0f;
    bool isActive = true;
    /// Waves reached (the wave mode sets it).
    int waves = 1;
    /// Set by the level end; an unfinished level reports itself when its scene goes.
    bool isLevelfinished = false;

    void LevelStarted();
    void LevelEnded();
    void WaveStarted(int wave) override;
    void WaveEnded(int wave) override;
    void SetWavesReached(int reached) override { waves = reached; }
    /// The wave mode is over: finished, its end and play events sent.
    void WavesFinished() override;
    /// "{levelName}_Played" with the run's counters (nothing outside level and survival scenes).
    void SendAnalytics();
    /// The level end: finished, then "level{0}_Ended" and "{0}_Played".
    void LevelFinished() override;
    /// A rewarded continue was watched in this level.
    void CountDeathAd();

    static void Describe(engine::TypeBuilder<LevelAnalytics>& t);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
