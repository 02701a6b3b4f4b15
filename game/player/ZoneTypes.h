#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the level volumes that act on the player (water, ladders, ledges, hazards) and the food
/// and drink items known to scenes and calls by name.
void RegisterZoneTypes(engine::TypeRegistry& registry);

}  // namespace game
