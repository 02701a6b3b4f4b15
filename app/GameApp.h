#pragma once
#include "app/AppOptions.h"

namespace vantrel {

/// Boots the engine and the game and runs the main loop; returns the process exit code.
int RunGame(const AppOptions& options);

}  // namespace vantrel
