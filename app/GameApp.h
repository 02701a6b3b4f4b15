#pragma once
#include "app/AppOptions.h"

namespace engine {
class TypeRegistry;
}

namespace vantrel {

/// Every type the shipped scenes use: the engine's, the sample room's and the game's.
void RegisterGameTypes(engine::TypeRegistry& registry);

/// Boots the engine and the game and runs the main loop; returns the process exit code.
int RunGame(const AppOptions& options);

}  // namespace vantrel
