/*
 * Registers the five flying drone components with the engine's type registry; a component class
 * missing from this list is not registered here, so a new one needs both its include and its line.
 */
#include "game/enemies/drone/DroneTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/enemies/drone/FlyingMovementController.h"
#include "game/enemies/drone/FlyingObjectAnimations.h"
#include "game/enemies/drone/FlyingObjectAttack.h"
#include "game/enemies/drone/FlyingObjectDamaged.h"
#include "game/enemies/drone/FlyingObjectStatesController.h"

namespace game {

void RegisterDroneTypes(engine::TypeRegistry& registry) {
    registry.Register<FlyingObjectAnimations>();
    registry.Register<FlyingMovementController>();
    registry.Register<FlyingObjectStatesController>();
    registry.Register<FlyingObjectAttack>();
    registry.Register<FlyingObjectDamaged>();
}

}  // namespace game
