/*
 * Reads a weapon's upgrade list in two ways: it finds the entry for one level, and it folds the
 * entries whose attachment is enabled into the caller's copy of the values.
 */
#include "game/weapons/WeaponStats.h"

#include "game/weapons/WeaponAttachmentManager.h"

namespace game {

const WeaponUpgrade* WeaponStats::GetUpgrade(WeaponUpgradeID level) const {
    for (const auto& u : upgrade)
        if (u.id == level) return &u;
    return nullptr;
}

WeaponValues WeaponStats::GetValues(WeaponValues values, WeaponAttachmentManager& attachManager) const {
    for (const auto& u : upgrade) {
        WeaponAttachment* a = attachManager.GetFirstEnable(u.id);
        if (!a) continue;
        values.damage += u.values.damage;
        // With a base interval of 0.5 s, an upgrade of 0.1 leaves 0.4 s.
        values.fireRate -= u.values.fireRate;
        values.range += u.values.range;
        if (a->_type == WeaponAttachType::Scope) values.fov = u.values.fov;
    }
    return values;
}

void WeaponStats::Describe(engine::TypeBuilder<WeaponStats>& t) {
    t.Field("_id", &WeaponStats::_id)
        .Field("cost", &WeaponStats::cost)
        .Field("_weapon", &WeaponStats::_weapon)
        .Field("upgrade", &WeaponStats::upgrade);
}

}  // namespace game
