#pragma once

namespace engine {
class TypeRegistry;
}

namespace platform {

/// Makes the touch-controls components known to scenes.
void RegisterTouchTypes(engine::TypeRegistry& registry);

}  // namespace platform
