#pragma once

namespace engine {
class TypeRegistry;
}

namespace vantrel {

/// The behaviours of the sample scenes (assets/scenes/Boot.json, Sample.json).
void RegisterSampleTypes(engine::TypeRegistry& registry);

}  // namespace vantrel
