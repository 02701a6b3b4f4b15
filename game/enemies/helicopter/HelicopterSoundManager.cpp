/*
 * Plays one clip at a time on a source: the class's named play methods each hand a source and a
 * clip to Play, which swaps the clip in and starts it.
 */
#include "game/enemies/helicopter/HelicopterSoundManager.h"

#include "engine/reflect/FieldCodec.h"

namespace game {

void HelicopterSoundManager::Describe(engine::TypeBuilder<HelicopterSoundManager>& t) {
    t.Field("audioSource", &HelicopterSoundManager::audioSource)
        .Field("fxAudioSource", &HelicopterSoundManager::fxAudioSource)
        .Field("helicopterSound", &HelicopterSoundManager::helicopterSound)
        .Field("shootingSound", &HelicopterSoundManager::shootingSound)
        .Field("droppingBombSound", &HelicopterSoundManager::droppingBombSound)
        .Field("bulletExplosionSound", &HelicopterSoundManager::bulletExplosionSound)
        .Field("helicopterExplosionSound", &HelicopterSoundManager::helicopterExplosionSound);
}

void HelicopterSoundManager::Play(const engine::Ref<engine::AudioSource>& source,
                                  const engine::Ref<engine::AudioClip>& clip) {
    engine::AudioSource* s = source.Alive();
    engine::AudioClip* c = clip.Alive();
    // The test comes before the assignment, so an empty clip slot leaves whatever is playing now
    // untouched.
    if (!s || !c) return;
    s->clip = c;
    s->Play();
}

}  // namespace game
