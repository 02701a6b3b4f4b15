/*
 * Adds up scaled frame time and requests the next scene once the delay is reached; with no scene
 * name it does nothing.
 */
#include "app/SampleBoot.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace vantrel {

void SampleBoot::Describe(engine::TypeBuilder<SampleBoot>& b) {
    b.Field("nextScene", &SampleBoot::nextScene).Field("delay", &SampleBoot::delay);
}

void SampleBoot::Update() {
    if (requested || nextScene.empty()) return;
    waited += engine::Time::deltaTime();
    if (waited < delay) return;
    // Set before the load call, so later updates return at the top.
    requested = true;
    engine::Log::Info("SampleBoot: loading " + nextScene, this);
    engine::SceneManager::LoadScene(nextScene);
}

}  // namespace vantrel
