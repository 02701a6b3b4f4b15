/*
 * Applies one use of a food or drink item to the player. PickUpItem runs the whole use and asks
 * the virtual NeedOn, Need, Relieve and Amount which need to lower and by how much, so a drink
 * changes those four and shares the rest. The player comes from the locator at Start unless one is
 * already set.
 */
#include "game/player/FoodPickup.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"

namespace game {

void FoodPickup::Describe(engine::TypeBuilder<FoodPickup>& t) {
    t.Field("removeOnUse", &FoodPickup::removeOnUse)
        .Field("pickupSound", &FoodPickup::pickupSound)
        .Field("fullSound", &FoodPickup::fullSound)
        .Field("hungerToRemove", &FoodPickup::hungerToRemove)
        .Field("healthToRestore", &FoodPickup::healthToRestore)
        .Method("PickUpItem", &FoodPickup::PickUpItem);
}

void FoodPickup::Start() {
    myTransform = transform();
    if (!player) player = Locator::Get<FPSPlayer>();
}

bool FoodPickup::NeedOn(const FPSPlayer& p) const { return p.usePlayerHunger; }
float FoodPickup::Need(const FPSPlayer& p) const { return p.hungerPoints; }
void FoodPickup::Relieve(FPSPlayer& p, float amount) { p.UpdateHunger(-amount); }

bool DrinkPickup::NeedOn(const FPSPlayer& p) const { return p.usePlayerThirst; }
float DrinkPickup::Need(const FPSPlayer& p) const { return p.thirstPoints; }
void DrinkPickup::Relieve(FPSPlayer& p, float amount) { p.UpdateThirst(-amount); }

void FoodPickup::PickUpItem() {
    FPSPlayer* p = player.Alive();
    if (!p) return;
    engine::Vector3 here = transform()->position();
    // A refused use plays the full sound and leaves the item in place, so it can be tried again
    // later.
    if (Need(*p) <= 0.0f || !NeedOn(*p)) {
        removeHunger = restoreHealth = false;
        if (engine::AudioClip* clip = fullSound.Alive()) engine::AudioSource::PlayClipAtPoint(clip, here, 0.75f);
        return;
    }
    removeHunger = true;
    // The amount is capped at the need left: with 10 points of hunger and an Amount of 15, Relieve
    // gets 10.
    Relieve(*p, std::min(static_cast<float>(Amount()), Need(*p)));
    // Up to the maximum, never below where the player already is.
    float room = std::max(0.0f, p->maximumHitPoints - p->hitPoints);
    restoreHealth = room > 0.0f;
    // With 97 of 100 hit points and 5 to restore, the heal is 3.
    p->HealPlayer(std::min(static_cast<float>(healthToRestore), room));
    if (engine::AudioClip* clip = pickupSound.Alive()) engine::AudioSource::PlayClipAtPoint(clip, here, 0.75f);
    if (removeOnUse) Destroy(gameObject());
}

}  // namespace game
