#include "game/weapons/PlayerWeaponSettings.h"

#include "game/weapons/Weapon.h"

namespace game {

Weapon* PlayerWeaponSettings::Get(WeaponID id) const {
    for (auto& templateRef : weapons) {
        engine::GameObject* g = templateRef.get();
        if (!g) continue;
        if (auto* w = g->GetComponent<Weapon>(); w && w->id == id) return w;
    }
    return nullptr;
}

}  // namespace game
