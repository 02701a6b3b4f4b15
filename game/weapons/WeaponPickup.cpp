/*
 * Gives the player a weapon or ammunition from an object in the level. Both contact callbacks lead
 * through Touched, which filters out other objects and, for the older generation, a player who
 * already has counted weapons; PickUpItem can also be called directly and skips those tests.
 * PickUpItem either tops up an unlocked weapon or unlocks one, then applies the carrying limit,
 * plays the sound, requests its own removal and selects the weapon. The limit has to come after
 * Unlock has refreshed the total and before the selection changes.
 */
#include "game/weapons/WeaponPickup.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PickupFeedback.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

void WeaponPickup::Describe(engine::TypeBuilder<WeaponPickup>& t) {
    t.Field("removeOnUse", &WeaponPickup::removeOnUse)
        .Field("weaponID", &WeaponPickup::weaponID)
        .Field("weaponNumber", &WeaponPickup::weaponNumber)
        .Field("pickupSound", &WeaponPickup::pickupSound)
        .Field("fullSound", &WeaponPickup::fullSound)
        .Field("weaponPickupReticle", &WeaponPickup::weaponPickupReticle)
        .Method("PickUpItem", &WeaponPickup::PickUpItem)
        .Method("SetID", &WeaponPickup::SetID);
}

void WeaponPickup::Start() {
    if (FPSPlayer* player = Locator::Get<FPSPlayer>()) playerGameObject = player->gameObject();
    // An inventory assigned before Start is kept; the locator only fills an empty reference.
    if (!playerWeapons) playerWeapons = Locator::Get<PlayerWeapons>();
}

void WeaponPickup::OnCollisionEnter(const engine::Collision& collision) { Touched(collision.gameObject); }
void WeaponPickup::OnTriggerEnter(engine::Collider* other) { Touched(other ? other->gameObject() : nullptr); }

void WeaponPickup::Touched(engine::GameObject* other) {
    // The null test comes first because a lost player reference would otherwise equal a null
    // other.
    if (!other || other != playerGameObject.Alive()) return;
    PlayerWeapons* inventory = playerWeapons.Alive();
    // Walking over a weapon takes it only while the player carries no counted weapon.
    if (!Newer() && inventory && inventory->totalWeapons != 0) return;
    PickUpItem();
}

void WeaponPickup::SetID() {
    std::string name = Lower(gameObject()->name);
    for (int i = 0; i <= static_cast<int>(WeaponID::GrenadeLauncher); ++i) {
        auto id = static_cast<WeaponID>(i);
        std::string_view idName = engine::EnumToName(id);
        // With no match weaponID keeps its value; empty names are skipped because find would match
        // them in any object name.
        if (!idName.empty() && name.find(Lower(idName)) != std::string::npos) weaponID = id;
    }
}

void WeaponPickup::GiveAmmo(Weapon& carried) {
    // The top-up stops at maxAmmo: 50 rounds plus a clip of 30 with a maximum of 60 gives 60.
    if (carried.ammo < carried.maxAmmo && removeOnUse && !carried.IsMelee())
        carried.ammo = std::min(carried.maxAmmo, carried.ammo + carried.bulletsPerClip);
    else
        PickupFeedback::Play(fullSound.Alive(), transform()->position());
}

void WeaponPickup::Unlock(PlayerWeapons& inventory, Weapon& w, bool removeOnUse) {
    w.unlocked = true;
    w.dropWillDupe = !removeOnUse;
    inventory.UpdateTotalWeapons();
}

void WeaponPickup::PickUpItem() {
    PlayerWeapons* inventory = playerWeapons.Alive();
    if (!inventory) {
        missing.Error("WeaponPickup: no weapon holder to give the weapon to", this);
        return;
    }
    // Read before anything is unlocked or selected, so the limit knows which weapon was in hand.
    Weapon* previous = inventory->activeWeapon.Alive();
    Weapon* picked = (*inventory)[weaponID];
    if (picked && picked->unlocked) {
        GiveAmmo(*picked);
    } else {
        // A weapon dropped earlier comes back; one never carried is made from its template.
        if (!picked) picked = inventory->SpawnWeapon(weaponID);
        if (!picked) {
            missing.Error("WeaponPickup: the weapon settings have no template for " +
                              std::string(engine::EnumToName(weaponID)) + "; the pickup stays",
                          this);
            return;
        }
        Unlock(*inventory, *picked, removeOnUse);
    }
    if (!Newer()) ApplyCarryingLimit(*inventory, *picked, previous);

    engine::Vector3 at = transform()->position();
    if (Newer() && PickupFeedback::SniperScene()) {
        engine::GameObject* player = playerGameObject.Alive();
        if (player) at = player->transform()->position();
    }
    PickupFeedback::Play(pickupSound.Alive(), at);
    WeaponID id = weaponID;
    if (removeOnUse) Destroy(gameObject());
    if (!Newer() || inventory->currentWeaponID == WeaponID::Unarmed) inventory->SelectWeapon(id);
}

void WeaponPickup::ApplyCarryingLimit(PlayerWeapons& inventory, Weapon& picked, Weapon* previous) {
    // Runs after the unlock: with maxWeapons 2, a third counted weapon makes the total 3 and one
    // must go; any other total leaves the inventory alone.
    if (inventory.totalWeapons != inventory.maxWeapons + 1 || !picked.addsToTotalWeaps) return;
    // The weapon in hand goes first. DropWeapon gets currentWeaponID, so this must run before
    // SelectWeapon.
    if (previous && previous->droppable && previous->id != picked.id) {
        inventory.DropWeapon(inventory.currentWeaponID);
        return;
    }
    // Otherwise the first other unlocked, droppable weapon in list order goes; if none qualifies,
    // the total stays above the limit.
    for (const auto& ref : inventory.weapons) {
        Weapon* w = ref.Alive();
        if (!w || !w->droppable || w->id == picked.id || !w->unlocked) continue;
        if (removeOnUse && !picked.dropWillDupe) {
            inventory.DropWeapon(w->id);
        } else {
            // Given up silently: the pickup stays, so it becomes the way to take the weapon back.
            w->unlocked = false;
            w->dropWillDupe = false;
            picked.dropWillDupe = true;
        }
        return;
    }
}

}  // namespace game
