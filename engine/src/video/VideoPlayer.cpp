/*
 * Keeps the playback clock of video players: it tracks the time within a clip, not pictures or
 * sound. An enabled player adds itself to the VideoSystem, which advances it after each update
 * until it pauses, stops or reaches the end. The playing and paused flags are never both set; with
 * both clear the player is stopped or finished. Clips come from code or from a JSON description
 * under "video" that gives their length in seconds.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/AssetStore.h"
#include "render/AssetReader.h"

namespace engine {

VideoClip* VideoClip::Create(const std::string& name, double lengthSeconds) {
    auto* clip = AssetStore::Create<VideoClip>();
    clip->name = name;
    // NaN, infinity, zero and negative lengths are logged and stored as 0; the clip is still
    // returned. LoadVideoClip, by contrast, reports a length that is not above 0 and returns
    // nullptr.
    if (!(std::isfinite(lengthSeconds) && lengthSeconds > 0.0)) {
        Log::Error("VideoClip \"" + name + "\": length " + std::to_string(lengthSeconds) + " must be above 0");
        lengthSeconds = 0.0;
    }
    clip->seconds = lengthSeconds;
    return clip;
}

VideoClip* VideoClip::Load(const std::string& name) { return AssetStore::Load<VideoClip>(name); }

namespace detail {
Object* LoadVideoClip(const std::string& name) {
    nlohmann::json j;
    if (!asset_json::ReadResource("video", name, j)) return nullptr;
    asset_json::Reader r(j, "video/" + name);
    float length = 0.0f;
    if (!r.Has("length")) r.Problem("length", "is missing (seconds)");
    r.Number("length", length);
    if (!(length > 0.0f)) r.Problem("length", "must be above 0");
    if (!asset_json::Report(r, "Video clip " + name)) return nullptr;
    return VideoClip::Create(name, length);
}
}  // namespace detail

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& t) {
    t.Field("clip", &VideoPlayer::clip)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::OnEnable() {
    VideoSystem::Current().Add(this);
    if (playOnAwake && clip) Play();
}

void VideoPlayer::OnDisable() {
    // Clears the paused state and the time as well, so a player that is enabled again does not
    // resume where it was.
    Stop();
    VideoSystem::Current().Remove(this);
}

void VideoPlayer::Play() {
    if (!clip) {
        Log::Error("VideoPlayer.Play: no clip to play", this);
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Error("VideoPlayer.Play: the player is disabled", this);
        return;
    }
    // Only a stopped or finished player starts from 0. A paused one resumes at its time, and
    // calling Play during playback changes nothing.
    if (!paused && !playing) playTime = 0.0;
    playing = true;
    paused = false;
}

void VideoPlayer::Pause() {
    if (!playing) return;
    playing = false;
    paused = true;
}

void VideoPlayer::Stop() {
    playing = false;
    paused = false;
    playTime = 0.0;
}

// Limits the time to the clip, so 12 seconds in a clip of 10 becomes 10. Without a clip, or for
// NaN or infinity, it is 0.
void VideoPlayer::SetTime(double seconds) {
    double end = clip ? clip->length() : 0.0;
    playTime = std::isfinite(seconds) ? std::clamp(seconds, 0.0, end) : 0.0;
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
    if (track < 0 || track > 63) {
        Log::Error("VideoPlayer.SetTargetAudioSource: no audio track " + std::to_string(track), this);
        return;
    }
    // Grows the list just far enough: track 3 on an empty list makes four slots, the first three
    // without a source. The bound of 63 keeps it to at most 64.
    if (audioTargets.size() <= static_cast<size_t>(track)) audioTargets.resize(track + 1);
    audioTargets[track] = source;
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= audioTargets.size()) return nullptr;
    return audioTargets[track].Alive();
}

void VideoPlayer::Advance(float dt) {
    // The negated comparison turns away a NaN step as well as a negative one.
    if (!playing || !clip || !(dt >= 0.0f)) return;
    double length = clip->length();
    playTime += dt;
    if (playTime < length) return;
    // Keeps the overshoot: at 9.5 of 10 seconds, a step of 1 continues at 0.5. A step spanning
    // several loops still raises the event once. A clip of length 0 cannot loop and simply ends.
    if (isLooping && length > 0.0) playTime = std::fmod(playTime, length);
    else {
        playTime = length;
        playing = false;
    }
    // The handler may stop, restart or destroy the player: nothing of it is touched after.
    loopPointReached.Invoke(this);
}

VideoSystem& VideoSystem::Current() { return Engine::CurrentSystem<VideoSystem>(Name); }

void VideoSystem::Add(VideoPlayer* player) {
    for (auto& p : players)
        if (p.get() == player) return;
    players.emplace_back(player);
}

void VideoSystem::Remove(VideoPlayer* player) {
    std::erase_if(players, [&](const Ref<VideoPlayer>& p) { return !p.get() || p.get() == player; });
}

void VideoSystem::AfterUpdate(float dt) {
    // Works on a copy, because a handler run by Advance may enable or disable players and so
    // change the list. Players destroyed or disabled during the pass are skipped by the check
    // below.
    auto snapshot = players;
    for (auto& ref : snapshot)
        if (VideoPlayer* p = ref.Alive(); p && p->IsActiveAndEnabled()) p->Advance(dt);
}

void InstallVideo(Engine& engine) {
    // Calling this twice on one engine keeps the existing system and its registered players.
    if (!engine.FindSystem(VideoSystem::Name)) engine.AddSystem(VideoSystem::Name, std::make_unique<VideoSystem>());
}

void RegisterVideoTypes(TypeRegistry& registry) {
    registry.Register<VideoClip>();
    registry.Register<VideoPlayer>();
    AssetStore::RegisterLoader(VideoClip::StaticType(), detail::LoadVideoClip);
}

}  // namespace engine
