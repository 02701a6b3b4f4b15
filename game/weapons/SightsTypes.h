#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The iron sights' sway, the weapon effects, the shells and marks, and the projectile pieces.
void RegisterSightsTypes(engine::TypeRegistry& registry);

}  // namespace game
