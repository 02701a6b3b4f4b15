/*
 * Registers the developer-tool component classes with the engine's type registry in one call, so a
 * new component of this group has to be added here as well before this call makes it known.
 */
#include "game/devtools/DevtoolsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/devtools/FPSDisplay.h"
#include "game/devtools/README.h"
#include "game/devtools/SendLog.h"
#include "game/devtools/SendToGoogle.h"
#include "game/devtools/TestButtonScript.h"
#include "game/devtools/AIDataManager.h"
#include "game/devtools/AIPlayer.h"
#include "game/devtools/AIPlayerPersistent.h"
#include "game/devtools/GridObjectController.h"

namespace game {

// Nothing is kept here between calls; the types go into the registry passed in.
void RegisterDevtoolsTypes(engine::TypeRegistry& registry) {
    registry.Register<SendLog>();
    registry.Register<SendToGoogle>();
    registry.Register<FPSDisplay>();
    registry.Register<TestButtonScript>();
    registry.Register<README>();
    registry.Register<AIPlayer>();
    registry.Register<AIPlayerPersistent>();
    registry.Register<AIDataManager>();
    registry.Register<GridObjectController>();
}

}  // namespace game
