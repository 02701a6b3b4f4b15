#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "game/core/WeaponID.h"
#include "game/weapons/WeaponUpgrade.h"
#include "game/weapons/WeaponValues.h"

namespace game {

class WeaponAttachmentManager;

/// The shop asset of one weapon: its price, its template and its upgrade levels. Read-only in play.
class WeaponStats : public engine::ScriptableObject {
    VANTREL_TYPE(WeaponStats, engine::ScriptableObject)

    WeaponID _id = WeaponID::Unarmed;
    /// Price of the weapon in cubes.
    int cost = 0;
    engine::Ref<engine::GameObject> _weapon;
    std::vector<WeaponUpgrade> upgrade;

    WeaponID id() const { return _id; }
    int WeaponCost() const { return cost; }
    engine::GameObject* weapon() const { return _weapon.Alive(); }
    const std::vector<WeaponUpgrade>& Upgrade() const { return upgrade; }

    /// The first upgrade of that level, or nullptr.
    const WeaponUpgrade* GetUpgrade(WeaponUpgradeID level) const;
    /// `values` with every upgrade whose level has a bought and switched-on attachment added; a
    /// scope's field of view replaces the value, the last applicable scope winning.
    WeaponValues GetValues(WeaponValues values, WeaponAttachmentManager& attachManager) const;

    static void Describe(engine::TypeBuilder<WeaponStats>& t);
};

}  // namespace game
