#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the scene-flow and screen components known to scenes and calls by name.
void RegisterFlowTypes(engine::TypeRegistry& registry);

}  // namespace game
