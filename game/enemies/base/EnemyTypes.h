#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the enemy components known to scenes and calls by name.
void RegisterEnemyTypes(engine::TypeRegistry& registry);

}  // namespace game
