/*
 * Registers the helicopter's component types, its bullet and the bullet pool with the engine's
 * type registry in one unconditional pass.
 */
#include "game/enemies/helicopter/HelicopterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/enemies/helicopter/BulletPooling.h"
#include "game/enemies/helicopter/HelicopterAnimations.h"
#include "game/enemies/helicopter/HelicopterAttack.h"
#include "game/enemies/helicopter/HelicopterBullet.h"
#include "game/enemies/helicopter/HelicopterChase.h"
#include "game/enemies/helicopter/HelicopterDamage.h"
#include "game/enemies/helicopter/HelicopterMovement.h"
#include "game/enemies/helicopter/HelicopterSearch.h"
#include "game/enemies/helicopter/HelicopterSecondaryAttack.h"
#include "game/enemies/helicopter/HelicopterSoundManager.h"
#include "game/enemies/helicopter/HelicopterStatesController.h"

namespace game {

// Everything goes into the caller's registry and nothing is kept here. The types are named one by
// one, so a new helicopter component needs its header among the includes and a line in this list.
void RegisterHelicopterTypes(engine::TypeRegistry& registry) {
    registry.Register<HelicopterStatesController>();
    registry.Register<HelicopterMovement>();
    registry.Register<HelicopterChase>();
    registry.Register<HelicopterSearch>();
    registry.Register<HelicopterAnimations>();
    registry.Register<HelicopterAttack>();
    registry.Register<HelicopterSecondaryAttack>();
    registry.Register<HelicopterDamage>();
    registry.Register<HelicopterSoundManager>();
    registry.Register<BulletPooling>();
    registry.Register<HelicopterBullet>();
}

}  // namespace game
