#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the player and weapon components and settings assets known to scenes and calls by name.
void RegisterPlayerTypes(engine::TypeRegistry& registry);

}  // namespace game
