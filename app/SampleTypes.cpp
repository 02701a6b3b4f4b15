/*
 * Registers the sample behaviours and their settings asset; RegisterGameTypes calls it before
 * RunGame loads the first scene.
 */
#include "app/SampleTypes.h"

#include "app/SampleBoot.h"
#include "app/SampleSpawner.h"
#include "app/SampleSpinner.h"
#include "engine/reflect/TypeRegistry.h"

namespace vantrel {

void RegisterSampleTypes(engine::TypeRegistry& registry) {
    registry.Register<SampleSpinner>();
    registry.Register<SampleSpawnSettings>();
    registry.Register<SampleSpawner>();
    registry.Register<SampleBoot>();
}

}  // namespace vantrel
