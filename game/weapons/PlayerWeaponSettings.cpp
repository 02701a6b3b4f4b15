/*
 * Finds weapon templates by id or by list position, and can reorder the list so that position and
 * id agree.
 */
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

engine::GameObject* PlayerWeaponSettings::operator[](int index) const {
    if (index < 0 || index >= static_cast<int>(weapons.size())) return nullptr;
    return weapons[static_cast<size_t>(index)].Alive();
}

void PlayerWeaponSettings::Sort() {
    // Built aside, because the old list is scanned again for each slot. Templates with ids 2, 0
    // and 7 become id 0, an empty slot and id 2; an id beyond the list's size drops out.
    std::vector<engine::Ref<engine::GameObject>> sorted(weapons.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        for (auto& templateRef : weapons) {
            engine::GameObject* g = templateRef.get();
            auto* w = g ? g->GetComponent<Weapon>() : nullptr;
            if (w && static_cast<size_t>(w->id) == i) {
                sorted[i] = g;
                break;
            }
        }
    weapons = std::move(sorted);
}

}  // namespace game
