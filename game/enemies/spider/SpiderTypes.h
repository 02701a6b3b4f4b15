#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Registers the spider-bot.
void RegisterSpiderTypes(engine::TypeRegistry& registry);

}  // namespace game
