#pragma once
#include "engine/audio/AudioSource.h"
#include "game/devtools/ProxyOf.h"

namespace game {

/// An audio source's switches, levels and fall-off.
class AudioSourceProxy : public ProxyOf<AudioSourceProxy, engine::AudioSource> {
public:
    static constexpr const char* kClassName = "AudioSourceProxy";

    bool mute = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    bool playOnAwake = false;
    bool loop = false;
    int priority = 0;
    float volume = 0.0f;
    float pitch = 0.0f;
    float spatialBlend = 0.0f;
    float reverbZoneMix = 0.0f;
    float dopplerLevel = 0.0f;
    engine::AudioRolloffMode rolloffMode = engine::AudioRolloffMode{};
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    float spread = 0.0f;

    static auto Fields() {
        return std::make_tuple(
            std::pair{"mute", &AudioSourceProxy::mute},
            std::pair{"bypassEffects", &AudioSourceProxy::bypassEffects},
            std::pair{"bypassListenerEffects", &AudioSourceProxy::bypassListenerEffects},
            std::pair{"bypassReverbZones", &AudioSourceProxy::bypassReverbZones},
            std::pair{"playOnAwake", &AudioSourceProxy::playOnAwake},
            std::pair{"loop", &AudioSourceProxy::loop}, std::pair{"priority", &AudioSourceProxy::priority},
            std::pair{"volume", &AudioSourceProxy::volume}, std::pair{"pitch", &AudioSourceProxy::pitch},
            std::pair{"spatialBlend", &AudioSourceProxy::spatialBlend},
            std::pair{"reverbZoneMix", &AudioSourceProxy::reverbZoneMix},
            std::pair{"dopplerLevel", &AudioSourceProxy::dopplerLevel},
            std::pair{"rolloffMode", &AudioSourceProxy::rolloffMode},
            std::pair{"minDistance", &AudioSourceProxy::minDistance},
            std::pair{"maxDistance", &AudioSourceProxy::maxDistance},
            std::pair{"spread", &AudioSourceProxy::spread});
    }
    void Capture(engine::AudioSource& c) {
        mute = c.mute;
        bypassEffects = c.bypassEffects;
        bypassListenerEffects = c.bypassListenerEffects;
        bypassReverbZones = c.bypassReverbZones;
        playOnAwake = c.playOnAwake;
        loop = c.loop;
        priority = c.priority;
        volume = c.volume;
        pitch = c.pitch;
        spatialBlend = c.spatialBlend;
        reverbZoneMix = c.reverbZoneMix;
        dopplerLevel = c.dopplerLevel;
        rolloffMode = c.rolloffMode;
        minDistance = c.minDistance;
        maxDistance = c.maxDistance;
        spread = c.spread;
    }
    void Paste(engine::AudioSource& c) const {
        c.mute = mute;
        c.bypassEffects = bypassEffects;
        c.bypassListenerEffects = bypassListenerEffects;
        c.bypassReverbZones = bypassReverbZones;
        c.playOnAwake = playOnAwake;
        c.loop = loop;
        c.priority = priority;
        c.volume = volume;
        c.pitch = pitch;
        c.spatialBlend = spatialBlend;
        c.reverbZoneMix = reverbZoneMix;
        c.dopplerLevel = dopplerLevel;
        c.rolloffMode = rolloffMode;
        c.minDistance = minDistance;
        c.maxDistance = maxDistance;
        c.spread = spread;
    }
};

}  // namespace game
