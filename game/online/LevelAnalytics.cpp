/*
 * Gathers play time and ad counts and sends them as custom events. Ads are counted over three
 * spans: the scene, the current level and the current wave. The level and wave counts go out with
 * their end events and are then reset, while the scene totals go into a "_Played" summary.
 * Finishing sends that summary, and OnDestroy sends it for a run left unfinished.
 */
#include "game/online/LevelAnalytics.h"

#include "engine/analytics/Analytics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/online/SceneKinds.h"

namespace game {

namespace {
std::string N(int n) { return std::to_string(n); }
}  // namespace

void LevelAnalytics::Awake() {
    // A scene that leaves the name empty reports under its own.
    std::string scene = gameObject()->scene() ? gameObject()->scene()->name() : std::string();
    if (levelName.empty()) levelName = scene;
    ILevelAnalytics::Offer(this);
    IWaveAnalytics::Offer(this);
}

void LevelAnalytics::LevelFinished() {
    // Set before sending, because the summary reports this flag. It also stops the clock and keeps
    // OnDestroy from sending a second summary.
    isLevelfinished = true;
    LevelEnded();
    SendAnalytics();
}

void LevelAnalytics::Update() {
    // Time after the finish, or while isActive is off, does not count.
    if (isActive && !isLevelfinished) levelTime += engine::Time::deltaTime();
}

void LevelAnalytics::OnDestroy() {
    if (!isLevelfinished) SendAnalytics();
}

void LevelAnalytics::SendAnalytics() {
    // The scene this component lives in, also while the next one is already active.
    std::string scene =
        gameObject()->scene() ? gameObject()->scene()->name() : engine::SceneManager::GetActiveScene().name();
    SceneKind kind = KindOfScene(scene);
    // Other kinds of scene send no summary; the start and end events have no such check.
    if (kind != SceneKind::Mission && kind != SceneKind::Survival) return;
    engine::AnalyticsParameters p{{"NumberOfDeaths", deathAds},
                                  {"AmmoWatch", ammoAds},
                                  {"LevelTime", levelTime},
                                  {"isLevelFinished", isLevelfinished ? "True" : "False"}};
    // Only survival summaries carry a wave count, so the key is absent for missions.
    if (kind == SceneKind::Survival) p["numberOfWavesPlayed"] = waves;
    engine::Analytics::CustomEvent(levelName + "_Played", p);
}

void LevelAnalytics::LevelStarted() { engine::Analytics::CustomEvent("level" + N(levelNumber) + "_Started"); }

void LevelAnalytics::LevelEnded() {
    // The number is part of the event name and of both keys: level 3 sends "level3_Ended" with
    // "Death_Level3" and "Ammo_Level3".
    engine::Analytics::CustomEvent(
        "level" + N(levelNumber) + "_Ended",
        {{"Death_Level" + N(levelNumber), deathAdsLevel}, {"Ammo_Level" + N(levelNumber), ammoAdsLevel}});
    // Cleared only after the event has taken the values, so the next level starts from zero;
    // deathAds and ammoAds keep the scene totals.
    deathAdsLevel = 0;
    ammoAdsLevel = 0;
}

void LevelAnalytics::WaveStarted(int wave) { engine::Analytics::CustomEvent("wave" + N(wave) + "_Started"); }

void LevelAnalytics::WaveEnded(int wave) {
    // Here only the event name carries the number; the two keys are the same for each wave.
    engine::Analytics::CustomEvent("wave" + N(wave) + "_Ended",
                                   {{"Deathwatches", deathAdsWave}, {"Ammowatches", ammoAdsWave}});
    deathAdsWave = 0;
    ammoAdsWave = 0;
}

void LevelAnalytics::WavesFinished() {
    // Sends no wave event, so the last wave's counts go out only if WaveEnded is called for it.
    isLevelfinished = true;
    LevelEnded();
    SendAnalytics();
}

void LevelAnalytics::CountDeathAd() {
    // One ad counts in all three spans. Two ads in wave 1 and one in wave 2 report 2 and 1 for the
    // waves, and 3 for a level that spans both.
    ++deathAds;
    ++deathAdsWave;
    ++deathAdsLevel;
}

void LevelAnalytics::Describe(engine::TypeBuilder<LevelAnalytics>& t) {
    t.Field("levelName", &LevelAnalytics::levelName)
        .Field("levelNumber", &LevelAnalytics::levelNumber)
        .Field("isActive", &LevelAnalytics::isActive)
        .Field("waves", &LevelAnalytics::waves)
        .Field("isLevelfinished", &LevelAnalytics::isLevelfinished)
        .Method("LevelStarted", &LevelAnalytics::LevelStarted)
        .Method("LevelEnded", &LevelAnalytics::LevelEnded)
        .Method("SendAnalytics", &LevelAnalytics::SendAnalytics)
        .Method("LevelFinished", &LevelAnalytics::LevelFinished);
}

}  // namespace game
