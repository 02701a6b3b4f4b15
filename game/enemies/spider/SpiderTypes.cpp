/*
 * Makes the spider-bot's component type known to the type registry that the caller passes in.
 */
#include "game/enemies/spider/SpiderTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/enemies/spider/SpiderbotController.h"

namespace game {

void RegisterSpiderTypes(engine::TypeRegistry& registry) { registry.Register<SpiderbotController>(); }

}  // namespace game
