#pragma once
#include "engine/reflect/TypeRegistry.h"
#include "game/core/CoreTypes.h"
#include "game/enemies/base/EnemyTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/online/OnlineTypes.h"
#include "game/player/PlayerTypes.h"
#include "platform/touch/TouchTypes.h"

namespace testing_support {

/// Every type the game's scenes use: each test runs in a process of its own and registers them.
inline void RegisterGameTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    game::RegisterCoreTypes(registry);
    platform::RegisterTouchTypes(registry);
    game::RegisterPlayerTypes(registry);
    game::RegisterEnemyTypes(registry);
    game::RegisterFlowTypes(registry);
    game::RegisterOnlineTypes(registry);
}

}  // namespace testing_support
