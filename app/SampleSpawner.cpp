/*
 * Fills a row with copies of a prefab, parented to the spawner's own transform, once at start.
 */
#include "app/SampleSpawner.h"

#include "engine/core/Log.h"

namespace vantrel {

void SampleSpawnSettings::Describe(engine::TypeBuilder<SampleSpawnSettings>& b) {
    b.Field("count", &SampleSpawnSettings::count).Field("spacing", &SampleSpawnSettings::spacing);
}

void SampleSpawner::Describe(engine::TypeBuilder<SampleSpawner>& b) {
    b.Field("prefab", &SampleSpawner::prefab).Field("settings", &SampleSpawner::settings);
}

void SampleSpawner::Start() {
    if (!prefab) {
        engine::Log::Error("SampleSpawner: no prefab to spawn", this);
        return;
    }
    // Without settings these fallbacks equal the defaults in SampleSpawnSettings.
    int count = settings ? settings->count : 1;
    float spacing = settings ? settings->spacing : 2.0f;
    // A count of zero or less makes no copies.
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::GameObject::Instantiate(prefab.get(), transform(), false);
        // Local to the spawner: a spacing of 2 puts three copies at x = 0, 2 and 4.
        if (copy) copy->transform()->SetLocalPosition({spacing * static_cast<float>(i), 0, 0});
    }
    engine::Log::Info("SampleSpawner: " + std::to_string(count) + " x " + prefab->name, this);
}

}  // namespace vantrel
