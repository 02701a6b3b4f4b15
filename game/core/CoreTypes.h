#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the core components and settings assets known to scenes, resources and calls by name.
void RegisterCoreTypes(engine::TypeRegistry& registry);

}  // namespace game
