/*
 * Pays a coin into the stored balance on the player's first touch, then hides it until its sound
 * ends.
 */
#include "game/weapons/_GoldPickup.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace game {

void _GoldPickup::OnTriggerEnter(engine::Collider* other) {
    if (credited || !other || !other->CompareTag("Player")) return;
    credited = true;
    engine::AudioClip* clip = GoldSound.Alive();
    if (clip)
        if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
    engine::Prefs::SetInt(kCurrencyKey, engine::Prefs::GetInt(kCurrencyKey) + GoldValue);
    if (auto* renderer = GetComponentDerived<engine::Renderer>()) renderer->SetEnabled(false);
    // Destruction waits because the sound plays from this object; without a clip the delay is 0.
    Destroy(gameObject(), clip ? clip->length() : 0.0f);
}

}  // namespace game
