/*
 * Handles ammunition pickups: collisions and triggers both pass through Touched, which lets only
 * the player's object reach PickUpItem. That method is also registered by name, so it can run
 * without a touch. It either tops up a carried weapon or banks the rounds in the preferences, and
 * the sound position and full notice depend on the virtual hooks that AmmoPickupC17 overrides.
 */
#include "game/weapons/AmmoPickup.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PickupFeedback.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

namespace game {

void AmmoPickup::Describe(engine::TypeBuilder<AmmoPickup>& t) {
    t.Field("weaponID", &AmmoPickup::weaponID)
        .Field("weaponNumber", &AmmoPickup::weaponNumber)
        .Field("removeOnUse", &AmmoPickup::removeOnUse)
        .Field("pickupSound", &AmmoPickup::pickupSound)
        .Field("fullSound", &AmmoPickup::fullSound)
        .Field("ammoToAdd", &AmmoPickup::ammoToAdd)
        .Field("ammoPickupReticle", &AmmoPickup::ammoPickupReticle)
        .Method("PickUpItem", &AmmoPickup::PickUpItem);
}

void AmmoPickup::Start() {
    if (FPSPlayer* player = Locator::Get<FPSPlayer>()) playerGameObject = player->gameObject();
    if (!playerWeapons) playerWeapons = Locator::Get<PlayerWeapons>();
}

void AmmoPickup::OnCollisionEnter(const engine::Collision& collision) { Touched(collision.gameObject); }
void AmmoPickup::OnTriggerEnter(engine::Collider* other) { Touched(other ? other->gameObject() : nullptr); }

void AmmoPickup::Touched(engine::GameObject* other) {
    // The null test matters: without it, a missing collider object would match a missing player.
    if (other && other == playerGameObject.Alive()) PickUpItem();
}

// The plain pickup sounds from its own place. The newer one sounds at the player when the weapon
// is full or in a sniper scene, falling back to its own place if the player is gone.
engine::Vector3 AmmoPickup::SoundPoint(bool full) const {
    engine::Vector3 here = transform()->position();
    bool atPlayer = Newer() && (full || PickupFeedback::SniperScene());
    if (!atPlayer) return here;
    engine::GameObject* player = playerGameObject.Alive();
    return player ? player->transform()->position() : here;
}

void AmmoPickup::PickUpItem() {
    PlayerWeapons* inventory = playerWeapons.Alive();
    if (!inventory) {
        missing.Error("AmmoPickup: no weapon holder to fill", this);
        return;
    }
    // A dropped weapon (unlocked cleared) is still carried.
    if (Weapon* carried = (*inventory)[weaponID]) {
        // A full weapon returns here, before the removal below, so the pickup stays for later.
        if (carried->ammo >= carried->maxAmmo) {
            PickupFeedback::Play(fullSound.Alive(), SoundPoint(true));
            ShowFull();
            return;
        }
        // Surplus rounds are lost: 95 of 100 plus 10 gives 100.
        carried->ammo = std::min(carried->maxAmmo, carried->ammo + ammoToAdd);
    } else {
        // The enumerator's name is the preference key, so renaming a weapon ID cuts off the rounds
        // already banked under the old name.
        std::string key(engine::EnumToName(weaponID));
        int banked = engine::Prefs::GetInt(key) + ammoToAdd;
        engine::Prefs::SetInt(key, banked);
        engine::Log::Info(key + " " + std::to_string(banked), this);
    }
    PickupFeedback::Play(pickupSound.Alive(), SoundPoint(false));
    if (removeOnUse) Destroy(gameObject());
}

void AmmoPickupC17::ShowFull() {
    if (!fullText || !PickupFeedback::SniperScene()) return;
    StartRoutine("ShowFull", PickupFeedback::ShowFor(fullText, time));
}

}  // namespace game
