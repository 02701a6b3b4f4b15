#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The daily reward, the immediate-mode legacy screens and the small widget and prop behaviours.
void RegisterSmallScreenTypes(engine::TypeRegistry& registry);

}  // namespace game
