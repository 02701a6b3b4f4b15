#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The level road's types: difficulty, level end, scoring, the result screen and the maps.
void RegisterLevelFlowTypes(engine::TypeRegistry& registry);

}  // namespace game
