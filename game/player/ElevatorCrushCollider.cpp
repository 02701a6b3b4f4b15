/*
 * Kills the player on entry through FPSPlayer::InstantDeath, plays the squish clip at his position
 * and latches itself against later entries.
 */
#include "game/player/ElevatorCrushCollider.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/player/FPSPlayer.h"

namespace game {

void ElevatorCrushCollider::OnTriggerEnter(engine::Collider* other) {
    if (fxPlayed || !engine::Object::IsAlive(other) || !other->CompareTag("Player")) return;
    FPSPlayer* player = other->GetComponentInParent<FPSPlayer>();
    if (!player) return;
    player->InstantDeath();
    if (engine::AudioClip* clip = squishSnd.Alive())
        engine::AudioSource::PlayClipAtPoint(clip, player->transform()->position(), 0.75f);
    // Set only once a player was found, so other entries do not use up the volume.
    fxPlayed = true;
}

}  // namespace game
