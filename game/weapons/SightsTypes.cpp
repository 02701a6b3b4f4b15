/*
 * Enters nine component types in the registry that the caller passes in; a further type for this
 * group needs both its header and its own Register line here.
 */
#include "game/weapons/SightsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/weapons/ContactDamage.h"
#include "game/weapons/FadeOutDecals.h"
#include "game/weapons/GunSway.h"
#include "game/weapons/ImpactVFX.h"
#include "game/weapons/KunaiRotation.h"
#include "game/weapons/MuzzleFX.h"
#include "game/weapons/ShellEjection.h"
#include "game/weapons/WeaponEffects.h"
#include "game/weapons/WeaponSpawn.h"

namespace game {

// Register takes the class as a template argument, hence the full component headers above instead
// of forward declarations.
void RegisterSightsTypes(engine::TypeRegistry& registry) {
    registry.Register<GunSway>();
    registry.Register<WeaponEffects>();
    registry.Register<FadeOutDecals>();
    registry.Register<MuzzleFX>();
    registry.Register<ImpactVFX>();
    registry.Register<ShellEjection>();
    registry.Register<ContactDamage>();
    registry.Register<WeaponSpawn>();
    registry.Register<KunaiRotation>();
}

}  // namespace game
