/*
 * Reports which scenes the player enters and how long missions and survival scenes are played.
 * Awake subscribes to scene loads, and OnSceneLoaded turns each non-additive load into events and
 * starts the LevelAnalytics found in the new scene. Update meanwhile adds frame time to one of two
 * totals, chosen by the active scene's kind. OnDestroy unsubscribes and sends both totals in a
 * single event.
 */
#include "game/online/BrannicAnalyticsIntegration.h"

#include <cctype>

#include "engine/analytics/Analytics.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/online/LevelAnalytics.h"
#include "game/online/SceneKinds.h"

namespace game {

namespace {
void Send(const std::string& name) { engine::Analytics::CustomEvent(name); }
bool DigitAt(const std::string& s, std::size_t i) {
    // The bounds test lets short names through as "no digit". The cast is needed because isdigit
    // is undefined for negative char values.
    return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
}
}  // namespace

void BrannicAnalyticsIntegration::Awake() {
    sceneLoadedId = engine::SceneManager::sceneLoaded.Add(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); }, this);
}

void BrannicAnalyticsIntegration::Start() { Send("EnteredMainMenu"); }

// Scenes of any other kind, such as menus, add to neither total.
void BrannicAnalyticsIntegration::Update() {
    switch (KindOfScene(engine::SceneManager::GetActiveScene().name())) {
        case SceneKind::Mission:
            levelNormalTime += engine::Time::deltaTime();
            break;
        case SceneKind::Survival:
            levelSniperTime += engine::Time::deltaTime();
            break;
        default:
            break;
    }
}

void BrannicAnalyticsIntegration::OnDestroy() {
    engine::SceneManager::sceneLoaded.Remove(sceneLoadedId);
    engine::Analytics::CustomEvent("ExitAplication", {{"TotalPlayTime_normalmode", levelNormalTime},
                                                      {"TotalPlayTime_wavemode", levelSniperTime}});
}

void BrannicAnalyticsIntegration::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
    // An overlay loaded over a level is no new level.
    if (mode == engine::LoadSceneMode::Additive) return;
    const std::string& name = scene.name();
    // m_FirstTime stays true until the first "LevelSelect" load, so menu loads before that are
    // reported. Afterwards both names go on to the kind check below.
    if (name == "Menu" && m_FirstTime) {
        Send("EnteredMainMenu");
        return;
    }
    if (name == "LevelSelect" && m_FirstTime) {
        m_FirstTime = false;
        Send("LevelSelect");
        return;
    }
    SceneKind kind = KindOfScene(name);
    if (kind == SceneKind::Mission) {
        // Index 5 is the character right after "Level": "Level3" gives "Level3Started". In
        // "LevelExt_4" that place holds an E, so the second branch reads index 9 instead and gives
        // "Level4Started".
        if (DigitAt(name, 5))
            m_MyEvent = "Level" + std::string(1, name[5]) + "Started";
        else if (name.find("LevelExt") != std::string::npos && DigitAt(name, 9))
            m_MyEvent = "Level" + std::string(1, name[9]) + "Started";
        if (!m_MyEvent.empty()) Send(m_MyEvent);
        Send("Enterednormalmode");
    } else if (kind == SceneKind::Survival) {
        Send("EnteredSurvivalmode");
    } else {
        // Leaves before the search below, so only mission and survival scenes start a recorder.
        return;
    }
    // The level's own recorder, in the scene just loaded.
    for (LevelAnalytics* level : engine::FindObjectsOfType<LevelAnalytics>())
        if (level->gameObject()->scene() == &scene) {
            level->LevelStarted();
            break;
        }
}

void BrannicAnalyticsIntegration::Describe(engine::TypeBuilder<BrannicAnalyticsIntegration>& t) {
    t.Field("m_FirstTime", &BrannicAnalyticsIntegration::m_FirstTime);
}

}  // namespace game
