#include "game/enemies/base/EnemyTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/enemies/base/RagdollTransitions.h"

namespace game {

void RegisterEnemyTypes(engine::TypeRegistry& registry) { registry.Register<RagdollTransitions>(); }

}  // namespace game
