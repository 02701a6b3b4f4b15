#pragma once
// The types a shipped level or menu needs, registered once for the benchmarks that load scenes.
#include <cstdlib>

#include "engine/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/CoreTypes.h"
#include "game/enemies/base/EnemyTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/online/OnlineTypes.h"
#include "game/player/PlayerTypes.h"
#include "platform/touch/TouchTypes.h"

namespace bench_support {

/// VANTREL_BENCH_LOG echoes the engine log while a benchmark runs.
inline engine::TypeRegistry& RegisterSceneTypes() {
    engine::Log::SetEcho(std::getenv("VANTREL_BENCH_LOG") != nullptr);
    auto& registry = engine::TypeRegistry::Instance();
    engine::RegisterEngineTypes(registry);
    game::RegisterCoreTypes(registry);
    platform::RegisterTouchTypes(registry);
    game::RegisterPlayerTypes(registry);
    game::RegisterEnemyTypes(registry);
    game::RegisterFlowTypes(registry);    // the level's HUD
    game::RegisterOnlineTypes(registry);  // the services every scene carries
    return registry;
}

}  // namespace bench_support
