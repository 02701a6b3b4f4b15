/*
 * Gives the pickups stateless helpers: a scene-name test, a one-shot sound, a timed text and a
 * position with a fallback.
 */
#include "game/weapons/PickupFeedback.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/player/FPSPlayer.h"

namespace game {

bool PickupFeedback::SniperScene() {
    // The match is case-sensitive and may fall anywhere in the name.
    return engine::SceneManager::GetActiveScene().name().find("Sniper") != std::string::npos;
}

void PickupFeedback::Play(engine::AudioClip* clip, const engine::Vector3& at) {
    if (clip) engine::AudioSource::PlayClipAtPoint(clip, at, 0.75f);
}

// The reference is looked up again after the wait, because the text object may have been destroyed
// in the meantime.
engine::Routine PickupFeedback::ShowFor(engine::Ref<engine::GameObject> text, int seconds) {
    if (engine::GameObject* shown = text.Alive()) shown->SetActive(true);
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    if (engine::GameObject* shown = text.Alive()) shown->SetActive(false);
}

engine::Vector3 PickupFeedback::PlayerPosition(const FPSPlayer* player, const engine::Vector3& fallback) {
    return player ? player->transform()->position() : fallback;
}

}  // namespace game
