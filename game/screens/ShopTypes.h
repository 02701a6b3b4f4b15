#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The weapon shop's types: the screen's parts and the carousel.
void RegisterShopTypes(engine::TypeRegistry& registry);

}  // namespace game
