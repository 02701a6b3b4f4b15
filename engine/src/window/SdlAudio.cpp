/*
 * Mirrors the engine's playing sources and one-shot sounds as voices and mixes them into stereo
 * float output. Update builds the voices from engine state, loading clip samples on first use, and
 * puts them in place under the mutex. SDL's audio thread calls Callback, which takes the same
 * mutex and runs Mix; Pull runs Mix on its caller's thread instead. The voice lists are shared
 * between the threads, so they are touched only with the mutex held, while the clip cache is used
 * by Update alone, outside it.
 */
#include "window/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Transform.h"
#include "engine/system/Application.h"

namespace engine::window {

namespace {

/// Gains of a sound at `at` for the listener: logarithmic roll-off from minDistance, silent
/// beyond maxDistance, panned by the listener's right axis; `blend` 0 is plain 2D.
void Spatial(const Vector3& at, float blend, float minDistance, float maxDistance, float pan, float& left,
             float& right) {
    float gain = 1.0f, side = pan;
    if (blend > 0.0f) {
        auto* listener = FindObjectOfType<AudioListener>();
        if (listener) {
            Transform* t = listener->transform();
            Vector3 to = at - t->position();
            float d = to.magnitude();
            // With minDistance 2 and maxDistance 50, a sound 8 units away gets 2 / 8 = 0.25, and a
            // blend of 0.5 then lifts that to 0.625.
            float g = d <= minDistance ? 1.0f : d >= maxDistance ? 0.0f : minDistance / std::max(d, 1e-4f);
            gain = Mathf::Lerp(1.0f, g, blend);
            // At the listener's own position there is no direction to normalise, so the plain pan
            // is kept.
            if (d > 1e-4f) side = Mathf::Lerp(pan, Vector3::Dot(to / d, t->right()), blend);
        }
    }
    side = Mathf::Clamp(side, -1.0f, 1.0f);
    // Panning lowers one side and never boosts the other: side 0.5 gives left 0.5 and right 1,
    // times the gain.
    left = gain * std::min(1.0f, 1.0f - side);
    right = gain * std::min(1.0f, 1.0f + side);
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no sound device, running silent (") + SDL_GetError() + ")");
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = audio.get();
    // The final 0 allows no changes to the requested format, so SDL converts for the hardware and
    // the callback can rely on float stereo.
    audio->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audio->device) {
        Log::Info(std::string("audio: no sound device, running silent (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    audio->rate = have.freq;
    // SDL opens a device paused, so callbacks start only here, once rate is set.
    SDL_PauseAudioDevice(audio->device, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    // Closing the device ends the callbacks before the mutex and voices they use are destroyed.
    if (device) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const SdlAudio::Samples> SdlAudio::Load(const std::string& clip) {
    // Failed loads are cached too, as null, so a missing file is looked for once and not on every
    // frame.
    if (auto it = clips.find(clip); it != clips.end()) return it->second;
    std::shared_ptr<Samples> out;
    std::string path = Application::dataPath() + "/resources/audio/" + clip + ".wav";
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (std::filesystem::exists(path) && SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, rate) >= 0) {
            // SDL converts in place, so the buffer must hold the largest stage: 1000 bytes of
            // 16-bit mono at the device rate become 4000 bytes of float stereo.
            std::vector<Uint8> buffer(static_cast<size_t>(length) *
                                      static_cast<size_t>(std::max(cvt.len_mult, 1)));
            std::copy_n(data, length, buffer.data());
            cvt.buf = buffer.data();
            cvt.len = static_cast<int>(length);
            if (SDL_ConvertAudio(&cvt) == 0) {
                out = std::make_shared<Samples>();
                const float* f = reinterpret_cast<const float*>(buffer.data());
                out->stereo.assign(f, f + cvt.len_cvt / static_cast<int>(sizeof(float)));
            }
        }
        SDL_FreeWAV(data);
        if (!out) Log::Error("audio: cannot convert '" + path + "'");
    }
    clips[clip] = out;
    return out;
}

void SdlAudio::Update() {
    if (!device) return;
    AudioSystem& system = AudioSystem::Current();
    float master = system.listenerVolume;
    bool listenerPaused = system.listenerPaused;
    std::map<int, Voice> next;
    std::vector<Voice> started;
    for (AudioSource* s : FindObjectsOfType<AudioSource>()) {
        AudioClip* clip = s->clip.Alive();
        if (!clip || !s->IsActiveAndEnabled() || !s->isPlaying()) continue;
        auto samples = Load(clip->name);
        if (!samples) continue;
        Voice v;
        v.samples = samples;
        // Seconds become frames: 1.5 s at 48000 Hz is frame 72000.
        v.position = static_cast<double>(s->time()) * rate;
        v.pitch = s->pitch;
        v.loop = s->loop;
        v.paused = s->isPaused() || (listenerPaused && !s->ignoreListenerPause);
        float volume = s->mute ? 0.0f : s->volume * (s->ignoreListenerVolume ? 1.0f : master);
        Spatial(s->transform()->position(), s->spatialBlend, s->minDistance, s->maxDistance, s->panStereo,
                v.left, v.right);
        v.left *= volume, v.right *= volume;
        next[s->GetInstanceID()] = v;
    }
    const auto& log = system.OneShots();
    // A log shorter than the count already read has started over, so reading restarts at its
    // beginning.
    if (log.size() < oneShotsSeen) oneShotsSeen = 0;
    for (size_t i = oneShotsSeen; i < log.size(); ++i) {
        const OneShotRecord& r = log[i];
        auto samples = Load(r.clip);
        if (!samples) continue;
        Voice v;
        v.samples = samples;
        Spatial(r.position, r.atPoint ? 1.0f : 0.0f, 1.0f, 500.0f, 0.0f, v.left, v.right);
        // These gains are fixed for the life of the one-shot; later listener moves or volume
        // changes do not reach it.
        v.left *= r.volume * master, v.right *= r.volume * master;
        started.push_back(v);
    }
    oneShotsSeen = log.size();
    // Taken only after all loading is done, so reading a file never makes the audio thread wait.
    std::lock_guard<std::mutex> guard(lock);
    for (auto& [id, v] : next) {
        // At 48000 Hz the tolerance below is 7200 frames; a source whose samples changed takes the
        // engine's position whatever the distance.
        auto it = sources.find(id);
        // Keep the mixer's own position unless the engine's is far off (a seek or a restart).
        if (it != sources.end() && it->second.samples == v.samples &&
            std::abs(it->second.position - v.position) < 0.15 * rate)
            v.position = it->second.position;
    }
    // Sources that stopped or were disabled are absent from the new map, so this also silences
    // them.
    sources = std::move(next);
    for (auto& v : started) oneShots.push_back(v);
    if (listenerPaused)
        for (auto& v : oneShots) v.paused = true;
    else
        for (auto& v : oneShots) v.paused = false;
}

std::vector<float> SdlAudio::Pull(int frames) {
    SDL_PauseAudioDevice(device, 1);
    std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2, 0.0f);
    std::lock_guard<std::mutex> guard(lock);
    Mix(out.data(), frames);
    return out;
}

void SdlAudio::Callback(void* self, Uint8* stream, int len) {
    auto* audio = static_cast<SdlAudio*>(self);
    float* out = reinterpret_cast<float*>(stream);
    int frames = len / static_cast<int>(2 * sizeof(float));
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard<std::mutex> guard(audio->lock);
    audio->Mix(out, frames);
}

// The caller must hold the mutex and pass a zeroed buffer, because voices are added onto what is
// there.
void SdlAudio::Mix(float* out, int frames) {
    auto play = [&](Voice& v) {
        if (v.paused || !v.alive) return;
        const auto& s = v.samples->stereo;
        double count = static_cast<double>(s.size() / 2);
        if (count < 1) return;
        // The step is always positive, so the position only moves forward: pitch 2 skips every
        // other frame, and pitch 0 still advances by 0.01.
        double step = std::max(0.01f, std::abs(v.pitch));
        for (int f = 0; f < frames; ++f) {
            if (v.position >= count) {
                if (!v.loop) {
                    v.alive = false;
                    return;
                }
                // Keeps the fraction past the end, so a 100-frame loop at 100.5 resumes at 0.5
                // without drifting.
                v.position = std::fmod(v.position, count);
            }
            size_t k = static_cast<size_t>(v.position) * 2;
            out[f * 2] += s[k] * v.left;
            out[f * 2 + 1] += s[k + 1] * v.right;
            v.position += step;
        }
    };
    for (auto& [_, v] : sources) play(v);
    for (auto& v : oneShots) play(v);
    // Only one-shots are removed here; a finished source stays in the map, silent, until Update
    // replaces it.
    oneShots.erase(std::remove_if(oneShots.begin(), oneShots.end(), [](const Voice& v) { return !v.alive; }),
                   oneShots.end());
    for (int f = 0; f < frames * 2; ++f) out[f] = std::clamp(out[f], -1.0f, 1.0f);
}

}  // namespace engine::window
