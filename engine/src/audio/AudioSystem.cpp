/*
 * Holds the list of enabled audio sources, the listener's volume and pause, and a short log of
 * one-shots. Sources add and remove themselves, and AfterUpdate moves each active one forward by
 * the frame's step. AudioListener's static functions read and write this shared state.
 * InstallAudio must have put the system into the engine under the name that Current looks up.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/AssetStore.h"

namespace engine {

namespace detail {
// Defined with the AudioClip code; the two signatures must stay the same.
Object* LoadAudioClip(const std::string& name);
}

AudioSystem& AudioSystem::Current() { return Engine::CurrentSystem<AudioSystem>(Name); }

void InstallAudio(Engine& engine) {
    // Does nothing if the system is already there, so a repeated call keeps the existing sources
    // and log.
    if (!engine.FindSystem(AudioSystem::Name))
        engine.AddSystem(AudioSystem::Name, std::make_unique<AudioSystem>());
}

// Adding a source twice has no effect; a second entry would make it advance twice per frame.
void AudioSystem::Add(AudioSource* source) {
    for (auto& s : sources)
        if (s.get() == source) return;
    sources.emplace_back(source);
}

// Also clears out references whose source no longer exists.
void AudioSystem::Remove(AudioSource* source) {
    sources.erase(std::remove_if(sources.begin(), sources.end(),
                                 [&](const Ref<AudioSource>& s) { return !s.get() || s.get() == source; }),
                  sources.end());
}

// The log is bounded: the oldest records go first.
void AudioSystem::RecordOneShot(OneShotRecord record) {
    oneShots.push_back(std::move(record));
    while (oneShots.size() > kOneShotLogSize) oneShots.pop_front();
}

void AudioSystem::AfterUpdate(float dt) {
    // Walks a copy, so sources may come and go meanwhile without upsetting the loop.
    auto snapshot = sources;
    for (auto& ref : snapshot)
        if (AudioSource* s = ref.Alive(); s && s->IsActiveAndEnabled()) s->Advance(dt, listenerPaused);
}

float AudioListener::volume() { return AudioSystem::Current().listenerVolume; }
void AudioListener::SetVolume(float v) {
    // Non-finite input falls back to full volume; std::clamp would let NaN through.
    AudioSystem::Current().listenerVolume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}
bool AudioListener::pause() { return AudioSystem::Current().listenerPaused; }
void AudioListener::SetPause(bool paused) { AudioSystem::Current().listenerPaused = paused; }

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Register<AudioClip>();
    registry.Register<AudioSource>();
    registry.Register<AudioListener>();
    AssetStore::RegisterLoader(AudioClip::StaticType(), detail::LoadAudioClip);
}

}  // namespace engine
