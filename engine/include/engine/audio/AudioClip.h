#pragma once
#include <string>

#include "engine/scene/Object.h"

namespace engine {

/// A sound asset. Headless only its shape matters: length, channels and sample rate.
class AudioClip : public Object {
    VANTREL_TYPE(AudioClip, Object)

    std::string name;

    const std::string& GetName() const override { return name; }

    /// A clip in the current asset store; bad shapes are logged and clamped (at least one sample,
    /// one channel, 1 Hz).
    static AudioClip* Create(const std::string& name, int lengthSamples, int channels, int frequency);
    /// The same, sized in seconds.
    static AudioClip* CreateSeconds(const std::string& name, float seconds, int channels = 2,
                                    int frequency = 44100);
    /// resources/audio/<name>.json: {"length": seconds, "channels": 2, "frequency": 44100}.
    /// A missing clip gives nullptr with an info message (sounds are optional).
    static AudioClip* Load(const std::string& name);

    /// Seconds (as given for clips sized in seconds, else samples over frequency).
    float length() const {
        return seconds >= 0.0f ? seconds : static_cast<float>(sampleCount) / static_cast<float>(rate);
    }
    int samples() const { return sampleCount; }
    int channels() const { return channelCount; }
    int frequency() const { return rate; }

private:
    int sampleCount = 0;
    int channelCount = 1;
    int rate = 44100;
    float seconds = -1.0f;
};

}  // namespace engine
