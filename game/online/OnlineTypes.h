#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the online-layer components known to scenes and calls by name.
void RegisterOnlineTypes(engine::TypeRegistry& registry);

}  // namespace game
