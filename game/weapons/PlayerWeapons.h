#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/WeaponID.h"

namespace game {

class PlayerWeaponSettings;
class Weapon;

/// The player's weapon holder. This holds what the player reads of it (the weapon in hand, the
/// switch in progress and the carrying count); creating, switching and dropping weapons come with
/// the inventory's own behaviour.
class PlayerWeapons : public engine::MonoBehaviour {
    VANTREL_TYPE(PlayerWeapons, engine::MonoBehaviour)

    /// Carrying limit of counted weapons.
    int maxWeapons = 10;
    /// Carried weapons that are unlocked and count toward the total (the empty hand excluded).
    int totalWeapons = 0;
    WeaponID currentWeaponID = WeaponID::Unarmed;
    engine::Ref<PlayerWeaponSettings> settings;
    engine::Ref<Weapon> activeWeapon;
    /// A switch is still in progress.
    bool switching = false;

    static void Describe(engine::TypeBuilder<PlayerWeapons>& t);

private:
    void Awake() override;
};

}  // namespace game
