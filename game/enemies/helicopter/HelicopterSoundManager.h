#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// The helicopter's sounds. Every effect shares one source, so each new effect cuts the last.
class HelicopterSoundManager : public engine::MonoBehaviour {
    VANTREL_TYPE(HelicopterSoundManager, engine::MonoBehaviour)

    /// The helicopter object's own source (the engine sound).
    engine::Ref<engine::AudioSource> audioSource;
    /// The source of every effect sound.
    engine::Ref<engine::AudioSource> fxAudioSource;
    engine::Ref<engine::AudioClip> helicopterSound, shootingSound, droppingBombSound, bulletExplosionSound,
        helicopterExplosionSound;

    void PlayHelicopterSound() { Play(audioSource, helicopterSound); }
    void PlayShootingSound() { Play(fxAudioSource, shootingSound); }
    void PlayDroppingBombSound() { Play(fxAudioSource, droppingBombSound); }
    void PlaybulletExplosionSound() { Play(fxAudioSource, bulletExplosionSound); }
    void PlayHelicopterExplosionSound() { Play(fxAudioSource, helicopterExplosionSound); }
    void StopFxSound() {
        if (engine::AudioSource* s = fxAudioSource.Alive()) s->Stop();
    }

    static void Describe(engine::TypeBuilder<HelicopterSoundManager>& t);

private:
    void Start() override {
        if (!audioSource.Alive()) audioSource = GetComponent<engine::AudioSource>();
    }
    /// An empty clip or a missing source plays nothing.
    static void Play(const engine::Ref<engine::AudioSource>& source,
                     const engine::Ref<engine::AudioClip>& clip);
};

}  // namespace game
