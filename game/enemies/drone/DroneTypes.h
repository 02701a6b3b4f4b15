#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the flying drone's components known to scenes and calls by name.
void RegisterDroneTypes(engine::TypeRegistry& registry);

}  // namespace game
