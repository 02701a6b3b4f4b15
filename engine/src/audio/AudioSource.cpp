/*
 * Keeps the playback state of a sound source: one main clip with a position, plus a list of
 * overlapping one-shot voices. Enabling a source adds it to AudioSystem, which calls Advance on it
 * after each update, and disabling stops and removes it. Play and its relatives only set state;
 * time moves in Advance alone. One-shots are also recorded with AudioSystem as they start.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

// Registers the fields and methods that can be reached by name. Play needs the cast to pick the
// overload without arguments.
void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("priority", &AudioSource::priority)
        .Field("panStereo", &AudioSource::panStereo)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("spread", &AudioSource::spread)
        .Field("reverbZoneMix", &AudioSource::reverbZoneMix)
        .Field("bypassEffects", &AudioSource::bypassEffects)
        .Field("bypassListenerEffects", &AudioSource::bypassListenerEffects)
        .Field("bypassReverbZones", &AudioSource::bypassReverbZones)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Field("velocityUpdateMode", &AudioSource::velocityUpdateMode)
        .Method("Play", static_cast<void (AudioSource::*)()>(&AudioSource::Play))
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

// Runs on each enable, so a source with playOnAwake starts its clip from the beginning whenever it
// is switched back on.
void AudioSource::OnEnable() {
    AudioSystem::Current().Add(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::Current().Remove(this);
}

bool AudioSource::CanPlay(const char* what) const {
    if (!IsActiveAndEnabled()) {
        Log::Warning(std::string("AudioSource.") + what + ": cannot play a disabled audio source on " +
                         gameObject()->name,
                     this);
        return false;
    }
    return true;
}

void AudioSource::Play() { PlayDelayed(0.0f); }

// Restarts the main clip and lifts a pause, but leaves running one-shots alone. A negative or
// non-finite delay counts as none.
void AudioSource::PlayDelayed(float delay) {
    if (!CanPlay("Play")) return;
    if (!clip) {
        Log::Error("AudioSource.Play: no clip on " + gameObject()->name, this);
        return;
    }
    // Set even while a delay is pending, so isPlaying reports true before the clip itself begins.
    playing = true;
    paused = false;
    playTime = 0.0f;
    delayLeft = std::isfinite(delay) ? std::max(0.0f, delay) : 0.0f;
}

// Freezes the main clip, its delay and the one-shots together. Positions are kept, so UnPause
// carries on from the same point.
void AudioSource::Pause() { paused = true; }
void AudioSource::UnPause() { paused = false; }

void AudioSource::Stop() {
    playing = false;
    paused = false;
    playTime = 0.0f;
    delayLeft = 0.0f;
    // Stopping also drops the one-shots, not just the main clip.
    voices.clear();
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Error("AudioSource.PlayOneShot was called with no clip on " + gameObject()->name, this);
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // Each call adds its own voice from time 0, so the same clip can overlap itself and the main
    // clip.
    voices.push_back({Ref<AudioClip>(oneShot), 0.0f});
    OneShotRecord r;
    r.clip = oneShot->name;
    // Records the source volume at this moment times the scale; mute and the listener volume are
    // not part of it.
    r.volume = volume * volumeScale;
    r.position = transform()->position();
    r.source = gameObject()->name;
    r.time = Time::time();
    AudioSystem::Current().RecordOneShot(std::move(r));
}

// One-shots alone are enough to count as playing. A listener pause does not show here, as only the
// source's own flag is read.
bool AudioSource::isPlaying() const { return !paused && (playing || !voices.empty()); }

void AudioSource::SetTime(float seconds) {
    AudioClip* c = clip.Alive();
    float length = c ? c->length() : 0.0f;
    // Written so that NaN fails too. Out-of-range times are logged and then clamped; non-finite
    // ones go to 0. Without a live clip the length is 0, and only 0 is accepted.
    if (!(seconds >= 0.0f && seconds <= length)) {
        Log::Error("AudioSource.time: " + std::to_string(seconds) + " s is outside the clip (" +
                       std::to_string(length) + " s) on " + gameObject()->name,
                   this);
        seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
    }
    playTime = seconds;
}

int AudioSource::timeSamples() const {
    AudioClip* c = clip.Alive();
    // Position times rate, cut to a whole sample: 0.5 s at 44100 Hz gives 22050.
    return c ? static_cast<int>(playTime * static_cast<float>(c->frequency())) : 0;
}

void AudioSource::Advance(float dt, bool listenerPaused) {
    // A listener pause holds back sources that have not opted out. Zero, negative and NaN steps do
    // nothing.
    if (paused || (listenerPaused && !ignoreListenerPause) || !(dt > 0.0f)) return;
    if (playing) {
        float run = dt;
        // The delay uses up part of the step and the clip gets the rest: with 0.25 s left and a
        // step of 0.4 s, the clip runs for 0.15 s. The delay itself is not scaled by pitch.
        if (delayLeft > 0.0f) {
            float used = std::min(delayLeft, run);
            delayLeft -= used;
            run -= used;
        }
        AudioClip* c = clip.Alive();
        if (!c) {
            // The clip was destroyed or swapped for nothing under a playing source.
            Stop();
        } else if (run > 0.0f) {
            float length = c->length();
            playTime += run * pitch;
            if (loop) {
                // fmod keeps the sign, so playing backwards past the start needs the length added:
                // in a 2 s clip, -0.2 becomes 1.8.
                playTime = std::fmod(playTime, length);
                if (playTime < 0.0f) playTime += length;
            } else if (playTime >= length || playTime < 0.0f) {
                // Without looping, leaving the clip at either end finishes it and rewinds to 0.
                playing = false;
                playTime = 0.0f;
            }
        }
    }
    // Voices age by the size of the pitch, so a negative pitch still brings them to their end.
    // They take the full step, as the main clip's delay does not concern them.
    for (auto& v : voices) v.time += dt * std::fabs(pitch);
    // Tests the reference first, since a voice whose clip was destroyed has no length to ask for.
    voices.erase(std::remove_if(voices.begin(), voices.end(),
                                [](const Voice& v) { return !v.clip || v.time >= v.clip->length(); }),
                 voices.end());
}

// Plays through a temporary object that is destroyed once the clip has had time to finish, so the
// caller has nothing to clean up.
void AudioSource::PlayClipAtPoint(AudioClip* clip, const Vector3& position, float volume) {
    if (!clip) {
        Log::Error("AudioSource.PlayClipAtPoint was called with no clip");
        return;
    }
    GameObject* g = GameObject::Create("One shot audio");
    g->transform()->SetPosition(position);
    auto* source = g->AddComponent<AudioSource>();
    source->clip = clip;
    source->spatialBlend = 1.0f;
    source->volume = volume;
    source->Play();
    // Sources advance in scaled time, so the clip ends after its length in scaled seconds.
    Object::Destroy(g, clip->length());
    OneShotRecord r;
    r.clip = clip->name;
    r.volume = volume;
    r.position = position;
    r.atPoint = true;
    r.source = g->name;
    r.time = Time::time();
    AudioSystem::Current().RecordOneShot(std::move(r));
}

}  // namespace engine
