#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The tutorial's helpers, the comic show, the kill streak, the radars and the fill bar.
void RegisterTutorialTypes(engine::TypeRegistry& registry);

}  // namespace game
