#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace vantrel {

/// How many copies a SampleSpawner makes and how far apart (a sample settings asset).
class SampleSpawnSettings : public engine::ScriptableObject {
    VANTREL_TYPE(SampleSpawnSettings, engine::ScriptableObject)
    static void Describe(engine::TypeBuilder<SampleSpawnSettings>& b);

    int count = 1;
    /// Metres between copies along +X.
    float spacing = 2.0f;
};

/// Makes copies of a template in a row below itself when it starts (a sample scene behaviour).
class SampleSpawner : public engine::MonoBehaviour {
    VANTREL_TYPE(SampleSpawner, engine::MonoBehaviour)
    static void Describe(engine::TypeBuilder<SampleSpawner>& b);

    engine::Ref<engine::GameObject> prefab;
    /// Count and spacing; without it one copy is made.
    engine::Ref<SampleSpawnSettings> settings;

private:
    void Start() override;
};

}  // namespace vantrel
