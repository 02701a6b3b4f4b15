#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The splash, fades, HUD, pause, menu, rate-us and balance-settings components.
void RegisterMainRoadTypes(engine::TypeRegistry& registry);

}  // namespace game
