#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/flow/IDeathCounts.h"
#include "game/weapons/IPowerUpVideos.h"

namespace game {

/// Counts rewarded videos watched: totals kept in the preferences, this run's, and the current
/// level's (cleared at every scene load); sends the video events.
class AnalyticsManager : public engine::MonoBehaviour, public IDeathCounts, public IPowerUpVideos {
    VANTREL_TYPE(AnalyticsManager, engine::MonoBehaviour)

    /// The last one started.
    static inline engine::Ref<AnalyticsManager> Instance;

    int m_DeathVideosWatchedTotal = 0, m_AmmoVideosWatchedTotal = 0, m_PowerUpVideosWatchedTotal = 0;
    int m_DeathVideosWatchedSession = 0, m_AmmoVideosWatchedSession = 0, m_PowerUpVideosWatchedSession = 0;
    /// The current level's deaths and video watches.
    int m_NumberOfDeaths = 0, m_NumberOfDeathWatches = 0, m_NumberOfAmmoWatches = 0;

    void IncrementDeathWatches();
    void IncrementAmmoWatches();
    void IncrementPowerUpWatches();
    void SendOffDeathVideos();
    void SendOffAmmoVideos();
    void SendOffPowerUpVideos();
    /// Clears the three level counters.
    void RestartAnalyticStats();

    int NumberOfDeaths() const override { return m_NumberOfDeaths; }
    int NumberOfDeathWatches() const override { return m_NumberOfDeathWatches; }
    int NumberOfAmmoWatches() const override { return m_NumberOfAmmoWatches; }
    /// An offer's earn button: the count, then its event.
    void PowerUpVideoWatched() override {
        IncrementPowerUpWatches();
        SendOffPowerUpVideos();
    }

    static void Describe(engine::TypeBuilder<AnalyticsManager>& t);

private:
    void Start() override;
    void OnDestroy() override;

    int sceneLoadedId = 0;
};

}  // namespace game
