/*
 * Hands the weapon shop's five component types to the reflection registry in one call; it keeps no
 * state, so a further shop type needs a line of its own here.
 */
#include "game/screens/ShopTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/screens/UIUpgradeSlot.h"
#include "game/screens/UIUpgradeSlotManager.h"
#include "game/screens/UIWeapon.h"
#include "game/screens/UIWeaponUpgradePopup.h"
#include "game/screens/WeaponWorldSpacePage.h"

namespace game {

void RegisterShopTypes(engine::TypeRegistry& registry) {
    registry.Register<UIWeapon>();
    registry.Register<WeaponWorldSpacePage>();
    registry.Register<UIUpgradeSlot>();
    registry.Register<UIUpgradeSlotManager>();
    registry.Register<UIWeaponUpgradePopup>();
}

}  // namespace game
