#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the pickups and the hand grenades known to scenes and calls by name.
void RegisterPickupTypes(engine::TypeRegistry& registry);

}  // namespace game
