#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The platform services: connectivity, analytics, ads, the death popups, the hand-over and the
/// platform leaderboards.
void RegisterServiceTypes(engine::TypeRegistry& registry);

}  // namespace game
