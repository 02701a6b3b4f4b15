#include "game/devtools/DevtoolsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/devtools/AIDataManager.h"
#include "game/devtools/AIPlayer.h"
#include "game/devtools/AIPlayerPersistent.h"
#include "game/devtools/GridObjectController.h"

namespace game {

void RegisterDevtoolsTypes(engine::TypeRegistry& registry) {
    registry.Register<AIPlayer>();
    registry.Register<AIPlayerPersistent>();
    registry.Register<AIDataManager>();
    registry.Register<GridObjectController>();
}

}  // namespace game
