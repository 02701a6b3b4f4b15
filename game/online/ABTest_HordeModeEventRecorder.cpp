/*
 * Measures time spent in a horde scene with a single object that survives scene loads: Start
 * claims the static instance and subscribes to sceneLoaded, whose handler decides whether Update
 * adds to the timer.
 */
#include "game/online/ABTest_HordeModeEventRecorder.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace game {

void ABTest_HordeModeEventRecorder::Start() {
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<ABTest_HordeModeEventRecorder>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    timer = 0.0f;
    // Counting begins at once, whatever the current scene; a scene name is first checked at the
    // next load.
    isCounting = true;
    sceneLoadedId = engine::SceneManager::sceneLoaded.Add(
        [this](engine::Scene& scene, engine::LoadSceneMode) {
            isCounting = scene.name().find("Horde") != std::string::npos;
            if (isCounting) timer = 0.0f;
        },
        this);
}

void ABTest_HordeModeEventRecorder::Update() {
    if (isCounting) timer += engine::Time::deltaTime();
}

void ABTest_HordeModeEventRecorder::OnDestroy() {
    // The id is still 0 on a duplicate, which left Start before subscribing.
    if (sceneLoadedId) engine::SceneManager::sceneLoaded.Remove(sceneLoadedId);
}

}  // namespace game
