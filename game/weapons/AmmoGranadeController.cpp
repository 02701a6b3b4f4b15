/*
 * Gives the player grenades on collision, then plays the pickup sound and destroys the box. The
 * launcher is looked up at the moment of the touch, not in Start.
 */
#include "game/weapons/AmmoGranadeController.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "game/weapons/BlockyGranadeLauncher.h"

namespace game {

void AmmoGranadeController::Describe(engine::TypeBuilder<AmmoGranadeController>& t) {
    t.Field("granades", &AmmoGranadeController::granades)
        .Field("audioSource", &AmmoGranadeController::audioSource)
        .Field("isActive", &AmmoGranadeController::isActive);
}

void AmmoGranadeController::Start() {
    // A source assigned beforehand wins over the one on this object.
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void AmmoGranadeController::OnCollisionEnter(const engine::Collision& collision) {
    if (!isActive || !collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    // Cleared before anything else, because the box stays in the level while its sound plays and
    // can be touched again.
    isActive = false;
    if (BlockyGranadeLauncher* launcher = BlockyGranadeLauncher::instance())
        launcher->AddGranades(granades);
    else
        missing.Error("AmmoGranadeController: no grenade launcher in the level; the grenades are lost", this);
    engine::AudioSource* source = audioSource.Alive();
    float after = 0.0f;
    if (source && source->clip) {
        source->Play();
        after = source->clip->length();
    }
    // With a clip of 1.5 seconds the box goes after 1.5 seconds; without a source or clip the
    // delay is 0.
    Destroy(gameObject(), after);
}

}  // namespace game
