#include "game/weapons/Weapon.h"

namespace game {

void Weapon::Describe(engine::TypeBuilder<Weapon>& t) {
    t.Field("id", &Weapon::id)
        .Field("startedWeapon", &Weapon::startedWeapon)
        .Field("unlocked", &Weapon::unlocked)
        .Field("droppable", &Weapon::droppable)
        .Field("addsToTotalWeaps", &Weapon::addsToTotalWeaps)
        .Field("dropWillDupe", &Weapon::dropWillDupe)
        .Field("canZoom", &Weapon::canZoom)
        .Field("unarmed", &Weapon::unarmed)
        .Field("meleeSwingDelay", &Weapon::meleeSwingDelay)
        .Field("bulletsPerClip", &Weapon::bulletsPerClip)
        .Field("bulletsToReload", &Weapon::bulletsToReload)
        .Field("reloadLastTime", &Weapon::reloadLastTime);
}

}  // namespace game
