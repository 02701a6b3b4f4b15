/*
 * Hands the pickup, heal zone and grenade component types to the type registry one by one; a
 * further type needs its header above and its own Register line below.
 */
#include "game/weapons/PickupTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/weapons/AmmoGranadeController.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/BlockyGranadeController.h"
#include "game/weapons/BlockyGranadeLauncher.h"
#include "game/weapons/HealZone.h"
#include "game/weapons/HealthPickup.h"
#include "game/weapons/WeaponPickupC17.h"
#include "game/weapons/_GoldPickup.h"

namespace game {

void RegisterPickupTypes(engine::TypeRegistry& registry) {
    registry.Register<AmmoPickup>();
    // This type and WeaponPickup have no include named after them; their definitions come in
    // through the other headers.
    registry.Register<AmmoPickupC17>();
    registry.Register<WeaponPickup>();
    registry.Register<WeaponPickupC17>();
    registry.Register<HealthPickup>();
    registry.Register<HealZone>();
    registry.Register<AmmoGranadeController>();
    registry.Register<_GoldPickup>();
    registry.Register<BlockyGranadeLauncher>();
    registry.Register<BlockyGranadeController>();
}

}  // namespace game
