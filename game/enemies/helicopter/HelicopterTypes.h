#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The helicopter's components and its projectile pool (shared with the drone).
void RegisterHelicopterTypes(engine::TypeRegistry& registry);

}  // namespace game
