/*
 * Enters the tank's components and its shell in the engine's type registry.
 */
#include "game/enemies/tank/TankTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/enemies/tank/AttackController.h"
#include "game/enemies/tank/GetTankReferences.h"
#include "game/enemies/tank/GetVelocity.h"
#include "game/enemies/tank/TankAIController.h"
#include "game/enemies/tank/TankDamaged.h"
#include "game/enemies/tank/TankIdle.h"
#include "game/enemies/tank/TankMovement.h"
#include "game/enemies/tank/TankStateController.h"
#include "game/enemies/tank/proyectileController.h"

namespace game {

// One call per component class, with its header included above for the template argument. A
// further tank component needs both its include and its own Register line here; the registry
// passed in is the one that receives them.
void RegisterTankTypes(engine::TypeRegistry& registry) {
    registry.Register<TankStateController>();
    registry.Register<TankAIController>();
    registry.Register<TankIdle>();
    registry.Register<TankMovement>();
    registry.Register<AttackController>();
    registry.Register<TankDamaged>();
    registry.Register<proyectileController>();
    registry.Register<GetVelocity>();
    registry.Register<GetTankReferences>();
}

}  // namespace game
