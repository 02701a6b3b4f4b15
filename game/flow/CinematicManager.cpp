/*
 * Plays the transition video with the HUD hidden and hands over to the result screen when it ends.
 * Start sets up the player and subscribes EndReached to the clip's end; a missing player or clip
 * leads straight to EndReached, so both paths finish in the same place.
 */
#include "game/flow/CinematicManager.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/flow/EnemyCounter.h"
#include "game/flow/UIManager.h"

namespace game {

void CinematicManager::OnEnable() {
    if (UIManager* ui = UIManager::instance.Alive())
        if (engine::GameObject* hud = ui->m_GamePlayCanvas.Alive()) hud->SetActive(false);
}

void CinematicManager::Start() {
    engine::VideoPlayer* player = videoPlayer.Alive();
    // A clip that is already set wins over the resource name.
    if (!clip && !clipResource.empty()) clip = engine::VideoClip::Load(clipResource);
    if (!player || !clip) {
        // Without the video the level would never reach its result: go on at once.
        engine::Log::Error("CinematicManager: no video player or clip; the result follows at once", this);
        // The player may be null here; EndReached does not use its argument.
        EndReached(player);
        return;
    }
    if (engine::AudioSource* source = audioSource.Alive()) player->SetTargetAudioSource(0, source);
    player->clip = clip;
    // Subscribed before Play, so the end of even a very short clip is not missed.
    player->loopPointReached.Add([this](engine::VideoPlayer* p) { EndReached(p); }, this);
    player->Play();
    engine::Analytics::CustomEvent("Transition_Cinematic_Started");
}

void CinematicManager::EndReached(engine::VideoPlayer*) {
    // A looping clip reaches its end again and again; the result starts once.
    if (ended) return;
    ended = true;
    engine::Analytics::CustomEvent("Transition_Cinematic_Ended");
    if (EnemyCounter* counter = enemyCounter.Alive()) counter->StartResultScreen();
    // Comes last, once the result screen has been asked for.
    gameObject()->SetActive(false);
}

void CinematicManager::Describe(engine::TypeBuilder<CinematicManager>& t) {
    t.Field("videoPlayer", &CinematicManager::videoPlayer)
        .Field("clipResource", &CinematicManager::clipResource)
        .Field("audioSource", &CinematicManager::audioSource)
        .Field("enemyCounter", &CinematicManager::enemyCounter);
}

}  // namespace game
