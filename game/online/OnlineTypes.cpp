#include "game/online/OnlineTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/online/AllLeaderboardsManager.h"
#include "game/online/PlayfabGameController.h"

namespace game {

void RegisterOnlineTypes(engine::TypeRegistry& registry) {
    registry.Register<AllLeaderboardsManager>();
    registry.Register<PlayfabGameController>();
}

}  // namespace game
