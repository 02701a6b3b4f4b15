#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/WeaponID.h"

namespace game {

/// One first-person weapon carried by the player. This holds the settings and state the player
/// reads (aim, melee, reload locks, inventory counting); firing and reloading come with the
/// weapon's own behaviour.
class Weapon : public engine::MonoBehaviour {
    VANTREL_TYPE(Weapon, engine::MonoBehaviour)

    WeaponID id = WeaponID::Unarmed;
    /// The template is always carried.
    bool startedWeapon = false;
    /// The weapon is in the inventory (cleared when dropped).
    bool unlocked = false;
    bool droppable = true;
    /// Counts toward the inventory's carried total.
    bool addsToTotalWeaps = true;
    /// Dropping it would duplicate a pickup.
    bool dropWillDupe = false;
    bool canZoom = true;
    /// The empty hand.
    bool unarmed = false;
    /// Non-zero makes a melee weapon: seconds of one swing.
    float meleeSwingDelay = 0.0f;
    /// Clip capacity.
    int bulletsPerClip = 30;
    /// Rounds loaded by one reload step; equal to the capacity for magazine weapons.
    int bulletsToReload = 50;
    /// Seconds after the last shell in which no shot leaves the weapon.
    float reloadLastTime = 1.2f;
    float reloadLastStartTime = 0.0f;
    /// The last-shell lock is running.
    bool lastReload = false;

    static void Describe(engine::TypeBuilder<Weapon>& t);
};

}  // namespace game
