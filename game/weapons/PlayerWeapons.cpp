#include "game/weapons/PlayerWeapons.h"

#include "game/core/Locator.h"
#include "game/weapons/PlayerWeaponSettings.h"
#include "game/weapons/Weapon.h"

namespace game {

void PlayerWeapons::Awake() { Locator::Add(this); }

void PlayerWeapons::Describe(engine::TypeBuilder<PlayerWeapons>& t) {
    t.Field("maxWeapons", &PlayerWeapons::maxWeapons)
        .Field("settings", &PlayerWeapons::settings)
        .Field("activeWeapon", &PlayerWeapons::activeWeapon);
}

}  // namespace game
