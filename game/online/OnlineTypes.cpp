#include "game/online/OnlineTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/online/AllLeaderboardsManager.h"
#include "game/online/ServiceTypes.h"

namespace game {

void RegisterOnlineTypes(engine::TypeRegistry& registry) {
    registry.Register<AllLeaderboardsManager>();
    RegisterServiceTypes(registry);
}

}  // namespace game
