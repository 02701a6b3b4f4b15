#pragma once
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace vantrel {

/// Waits a moment, then loads the next scene (the boot scene's one job in the sample set).
class SampleBoot : public engine::MonoBehaviour {
    VANTREL_TYPE(SampleBoot, engine::MonoBehaviour)
    static void Describe(engine::TypeBuilder<SampleBoot>& b);

    std::string nextScene;
    /// Seconds of scaled time before the load.
    float delay = 0.25f;

private:
    void Update() override;
    float waited = 0.0f;
    bool requested = false;
};

}  // namespace vantrel
