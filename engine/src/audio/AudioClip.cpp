/*
 * Creates audio clips from a sample count, from a length in seconds or from a JSON resource. The
 * three ways meet in Create, which makes the asset and forces its numbers to at least 1.
 * LoadAudioClip checks the JSON, then goes through CreateSeconds, which rounds to whole samples
 * but keeps the exact length.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/AssetStore.h"
#include "render/AssetReader.h"

namespace engine {

AudioClip* AudioClip::Create(const std::string& name, int lengthSamples, int channels, int frequency) {
    // Bad arguments are logged but still yield a clip, with each value raised to 1 below, so
    // callers need no null check for this case.
    if (lengthSamples < 1 || channels < 1 || frequency < 1) {
        Log::Error("AudioClip.Create(\"" + name + "\"): length " + std::to_string(lengthSamples) +
                   ", channels " + std::to_string(channels) + " and frequency " + std::to_string(frequency) +
                   " must all be at least 1");
    }
    auto* clip = AssetStore::Create<AudioClip>();
    clip->name = name;
    clip->sampleCount = std::max(1, lengthSamples);
    clip->channelCount = std::max(1, channels);
    clip->rate = std::max(1, frequency);
    return clip;
}

AudioClip* AudioClip::CreateSeconds(const std::string& name, float seconds, int channels, int frequency) {
    // Computed in double, as a float has too few bits for large sample counts: 1.5 s at 44100
    // gives 66150. A length that is not finite becomes 0, which Create reports.
    double samples =
        std::isfinite(seconds) ? std::round(static_cast<double>(seconds) * std::max(1, frequency)) : 0.0;
    // Caps at the largest 32-bit int so that a long clip does not overflow the cast.
    samples = std::min(samples, 2147483647.0);
    AudioClip* clip = Create(name, static_cast<int>(samples), channels, frequency);
    // Whole samples would round the length; callers expect the seconds they gave.
    if (seconds > 0.0f && std::isfinite(seconds)) clip->seconds = seconds;
    return clip;
}

AudioClip* AudioClip::Load(const std::string& name) { return AssetStore::Load<AudioClip>(name); }

namespace detail {
Object* LoadAudioClip(const std::string& name) {
    nlohmann::json j;
    if (!asset_json::ReadResource("audio", name, j, LogLevel::Info)) return nullptr;
    asset_json::Reader r(j, "audio/" + name);
    float length = 0.0f;
    int channels = 2, frequency = 44100;
    if (!r.Has("length")) r.Problem("length", "is missing (seconds)");
    r.Number("length", length);
    r.Integer("channels", channels);
    r.Integer("frequency", frequency);
    // Problems are collected and reported together, so one load shows them all. The negated test
    // also refuses NaN.
    if (!(length > 0.0f)) r.Problem("length", "must be above 0");
    if (channels < 1) r.Problem("channels", "must be at least 1");
    if (frequency < 1) r.Problem("frequency", "must be at least 1");
    if (!asset_json::Report(r, "Audio clip " + name)) return nullptr;
    return AudioClip::CreateSeconds(name, length, channels, frequency);
}
}  // namespace detail

}  // namespace engine
