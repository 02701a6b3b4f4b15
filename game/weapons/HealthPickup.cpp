/*
 * Gives its health to a player below the maximum and otherwise plays the full sound. A touch ends
 * in PickUpItem, which is also registered by name with the type description.
 */
#include "game/weapons/HealthPickup.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PickupFeedback.h"

namespace game {

void HealthPickup::Describe(engine::TypeBuilder<HealthPickup>& t) {
    t.Field("healthToAdd", &HealthPickup::healthToAdd)
        .Field("removeOnUse", &HealthPickup::removeOnUse)
        .Field("pickupSound", &HealthPickup::pickupSound)
        .Field("fullSound", &HealthPickup::fullSound)
        .Field("healthPickupReticle", &HealthPickup::healthPickupReticle)
        .Field("time", &HealthPickup::time)
        .Field("fullText", &HealthPickup::fullText)
        .Method("PickUpItem", &HealthPickup::PickUpItem);
}

void HealthPickup::Start() {
    myTransform = transform();
    if (!player) player = Locator::Get<FPSPlayer>();
}

void HealthPickup::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider && collision.collider->CompareTag("Player")) PickUpItem();
}

void HealthPickup::PickUpItem() {
    FPSPlayer* p = player.Alive();
    // Without a live player nothing is used up and the pack stays.
    if (!p) return;
    bool sniper = PickupFeedback::SniperScene();
    engine::Vector3 here = transform()->position();
    if (p->hitPoints < p->maximumHitPoints) {
        p->HealPlayer(healthToAdd);
        // Sniper scenes play the sound at the player, other scenes at the pack.
        PickupFeedback::Play(pickupSound.Alive(), sniper ? p->transform()->position() : here);
        if (removeOnUse) Destroy(gameObject());
        // Leaving here keeps the full sound and notice from following a successful heal.
        return;
    }
    PickupFeedback::Play(fullSound.Alive(), p->transform()->position());
    // The notice needs both a sniper scene and a text object; elsewhere the sound is the only
    // sign.
    if (sniper && fullText) StartRoutine("ShowFull", PickupFeedback::ShowFor(fullText, time));
}

}  // namespace game
