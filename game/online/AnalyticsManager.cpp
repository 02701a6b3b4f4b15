/*
 * Keeps three tallies of watched videos (death, ammo, power-up) and reports them as custom events.
 * Totals are read from the preferences at start and written back at each increment, the session
 * counts live only in the object, and the level counts go back to zero at each scene load.
 * Counting and sending are separate steps: a SendOff method reports the counters as they stand, so
 * the matching Increment has to run first for the new video to be included.
 */
#include "game/online/AnalyticsManager.h"

#include "engine/analytics/Analytics.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"

namespace game {

namespace {
constexpr const char* kDeathTotal = "DVWTotal";
constexpr const char* kAmmoTotal = "AVWTotal";
constexpr const char* kPowerUpTotal = "PVWTotal";

// Leaves the total untouched when the key is absent, so a first run keeps the field's initial 0.
void LoadTotal(const char* key, int& total) {
    if (engine::Prefs::HasKey(key)) total = engine::Prefs::GetInt(key);
}
}  // namespace

// The totals are loaded before the object is published through Instance and the two Offer calls.
// An increment on an unloaded total would write 1 over a stored 7 instead of making it 8.
void AnalyticsManager::Start() {
    LoadTotal(kDeathTotal, m_DeathVideosWatchedTotal);
    LoadTotal(kAmmoTotal, m_AmmoVideosWatchedTotal);
    LoadTotal(kPowerUpTotal, m_PowerUpVideosWatchedTotal);
    Instance = engine::Ref<AnalyticsManager>(this);
    IDeathCounts::Offer(this);
    IPowerUpVideos::Offer(this);
    RestartAnalyticStats();
    // The id is kept because OnDestroy needs it to remove the handler, which captures this and
    // must not outlive the object.
    sceneLoadedId = engine::SceneManager::sceneLoaded.Add(
        [this](engine::Scene&, engine::LoadSceneMode) { RestartAnalyticStats(); }, this);
}

void AnalyticsManager::OnDestroy() { engine::SceneManager::sceneLoaded.Remove(sceneLoadedId); }

// Totals and session counts are left alone. m_NumberOfDeaths is only cleared here;
// DeathPopups::CountDeath raises it from outside.
void AnalyticsManager::RestartAnalyticStats() {
    m_NumberOfDeaths = 0;
    m_NumberOfDeathWatches = 0;
    m_NumberOfAmmoWatches = 0;
}

void AnalyticsManager::IncrementDeathWatches() {
    ++m_DeathVideosWatchedTotal;
    ++m_DeathVideosWatchedSession;
    ++m_NumberOfDeathWatches;
    engine::Prefs::SetInt(kDeathTotal, m_DeathVideosWatchedTotal);
}

void AnalyticsManager::IncrementAmmoWatches() {
    ++m_AmmoVideosWatchedTotal;
    ++m_AmmoVideosWatchedSession;
    ++m_NumberOfAmmoWatches;
    engine::Prefs::SetInt(kAmmoTotal, m_AmmoVideosWatchedTotal);
}

// Power-up videos have no level counter, so two counts go up here and the event below carries no
// "Level" value.
void AnalyticsManager::IncrementPowerUpWatches() {
    ++m_PowerUpVideosWatchedTotal;
    ++m_PowerUpVideosWatchedSession;
    engine::Prefs::SetInt(kPowerUpTotal, m_PowerUpVideosWatchedTotal);
}

void AnalyticsManager::SendOffDeathVideos() {
    engine::Analytics::CustomEvent("DeathVideoWatched", {{"Total", m_DeathVideosWatchedTotal},
                                                         {"Session", m_DeathVideosWatchedSession},
                                                         {"Level", m_NumberOfDeathWatches}});
}

void AnalyticsManager::SendOffAmmoVideos() {
    engine::Analytics::CustomEvent("AmmoVideoWatched", {{"Total", m_AmmoVideosWatchedTotal},
                                                        {"Session", m_AmmoVideosWatchedSession},
                                                        {"Level", m_NumberOfAmmoWatches}});
}

void AnalyticsManager::SendOffPowerUpVideos() {
    engine::Analytics::CustomEvent("PowerUpVideoWatched", {{"Total", m_PowerUpVideosWatchedTotal},
                                                           {"Session", m_PowerUpVideosWatchedSession}});
}

void AnalyticsManager::Describe(engine::TypeBuilder<AnalyticsManager>& t) {
    t.Method("IncrementDeathWatches", &AnalyticsManager::IncrementDeathWatches)
        .Method("IncrementAmmoWatches", &AnalyticsManager::IncrementAmmoWatches)
        .Method("IncrementPowerUpWatches", &AnalyticsManager::IncrementPowerUpWatches)
        .Method("SendOffDeathVideos", &AnalyticsManager::SendOffDeathVideos)
        .Method("SendOffAmmoVideos", &AnalyticsManager::SendOffAmmoVideos)
        .Method("SendOffPowerUpVideos", &AnalyticsManager::SendOffPowerUpVideos)
        .Method("RestartAnalyticStats", &AnalyticsManager::RestartAnalyticStats);
}

}  // namespace game
