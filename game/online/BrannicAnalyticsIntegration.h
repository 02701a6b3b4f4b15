#pragma once
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class Scene;
}

namespace game {

/// The scene-entry events and the total play time of mission and survival scenes.
class BrannicAnalyticsIntegration : public engine::MonoBehaviour {
    VANTREL_TYPE(BrannicAnalyticsIntegration, engine::MonoBehaviour)

    bool m_FirstTime = true;
    /// The last level-start event name.
    std::string m_MyEvent;
    /// Seconds of game time in mission levels and in survival scenes.
    float levelNormalTime = 0.0f, levelSniperTime = 0.0f;

    /// What a single scene load sends; additive loads (the score overlay) send nothing.
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);

    static void Describe(engine::TypeBuilder<BrannicAnalyticsIntegration>& t);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int sceneLoadedId = 0;
};

}  // namespace game
