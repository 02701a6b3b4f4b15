#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Makes the developer-tool components known to scenes and calls by name.
void RegisterDevtoolsTypes(engine::TypeRegistry& registry);

}  // namespace game
