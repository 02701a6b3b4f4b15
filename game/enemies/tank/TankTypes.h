#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the tank's parts and its shell.
void RegisterTankTypes(engine::TypeRegistry& registry);

}  // namespace game
