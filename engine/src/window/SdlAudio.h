#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::window {

/// Plays the engine's audio sources through the sound device. The engine keeps the exact state
/// (what plays, where in the clip, volume, pitch, loop, pause); each frame this follows it. Clip
/// samples come from resources/audio/<clip name>.wav; a clip without one stays silent.
class SdlAudio {
public:
    /// nullptr when no sound device opens (the game runs silent).
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio();
    /// Follows the sources, the listener and the new one-shots of the frame.
    void Update();
    /// Mixes the next `frames` stereo frames here instead of on the device, which stops pulling
    /// them from then on (tests listen to exactly what a player would hear).
    std::vector<float> Pull(int frames);
    int sampleRate() const { return rate; }

private:
    struct Samples {
        std::vector<float> stereo;  ///< interleaved left/right at the device rate
    };
    struct Voice {
        std::shared_ptr<const Samples> samples;
        double position = 0;  ///< frames
        float pitch = 1, left = 1, right = 1;
        bool loop = false, paused = false, alive = true;
    };
    static void Callback(void* self, Uint8* stream, int len);
    void Mix(float* out, int frames);
    std::shared_ptr<const Samples> Load(const std::string& clip);

    SDL_AudioDeviceID device = 0;
    int rate = 48000;
    std::mutex lock;
    std::map<int, Voice> sources;  ///< by source instance id
    std::vector<Voice> oneShots;
    std::map<std::string, std::shared_ptr<const Samples>> clips;
    size_t oneShotsSeen = 0;
};

}  // namespace engine::window
