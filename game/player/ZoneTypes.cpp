/*
 * Hands the eight player volume and pickup components to the type registry, one call each.
 * DrinkPickup has no include of its own; its declaration arrives through the headers above, so
 * removing one can break this list.
 */
#include "game/player/ZoneTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/player/DamageZone.h"
#include "game/player/EdgeClimbTrigger.h"
#include "game/player/EdgeClimbTriggerActivate.h"
#include "game/player/FoodPickup.h"
#include "game/player/InstantDeathCollider.h"
#include "game/player/Ladder.h"
#include "game/player/WaterZone.h"

namespace game {

void RegisterZoneTypes(engine::TypeRegistry& registry) {
    registry.Register<WaterZone>();
    registry.Register<Ladder>();
    registry.Register<EdgeClimbTrigger>();
    registry.Register<EdgeClimbTriggerActivate>();
    registry.Register<DamageZone>();
    registry.Register<InstantDeathCollider>();
    registry.Register<FoodPickup>();
    registry.Register<DrinkPickup>();
}

}  // namespace game
