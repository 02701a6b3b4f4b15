/*
 * Plays a tone through the engine's mixer and measures the samples pulled from the window,
 * checking which sources are audible at which distance. The fixture writes the tone to a temporary
 * asset folder and swaps the silent window of RenderTest for one with audio. Each case then places
 * one source, runs a frame and looks at the loudest sample.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "render/RenderFixture.h"
#include "support/TempScenes.h"

using namespace engine;
using namespace render_testing;

namespace {

// A second of a 440 Hz tone as 16-bit mono PCM.
void WriteTone(const std::string& path) {
    const int rate = 22050, n = rate;
    std::vector<int16_t> samples(n);
    for (int i = 0; i < n; ++i)
        samples[static_cast<size_t>(i)] = static_cast<int16_t>(12000 * std::sin(2 * 3.14159265 * 440 * i / rate));
    // Copies the value's bytes as they lie in memory, which matches WAV's little-endian fields on
    // a little-endian host.
    auto u32 = [](std::ofstream& f, uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& f, uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream f(path, std::ios::binary);
    // The RIFF size leaves out its own first 8 bytes: 22050 samples take 44100 bytes, so 44136 is
    // written here and 44100 before the samples.
    f.write("RIFF", 4), u32(f, 36 + n * 2), f.write("WAVEfmt ", 8), u32(f, 16), u16(f, 1), u16(f, 1);
    u32(f, rate), u32(f, rate * 2), u16(f, 2), u16(f, 16), f.write("data", 4), u32(f, n * 2);
    f.write(reinterpret_cast<const char*>(samples.data()), n * 2);
}

class AudioMixTest : public RenderTest {
protected:
    AudioMixTest() {
        std::filesystem::create_directories(assets.path() + "/resources/audio");
        WriteTone(assets.path() + "/resources/audio/Tone.wav");
        InstallAudio(*engine);
        // SDL's silent driver: the test listens to the mix itself, no sound card needed or played.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // RenderTest has already opened a window with audio off. It is closed before the new one
        // opens, after the driver has been chosen. A failure to open shows up in the test's
        // ASSERT_TRUE(window).
        window.reset();
        WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.offscreen = true;
        std::string error;
        window = GameWindow::Open(o, error);
    }
    testing_support::TempScenes assets{{"Empty"}};
};

TEST_F(AudioMixTest, SourcesAreHeardUpToTheirMaximumDistance) {
    struct Case {
        const char* what;
        float distance, blend;
        bool heard;
    };
    // The maximum distance is 20, so 30 silences the 3D source, while the 2D one at the same 30 is
    // still heard because its blend is 0.
    const std::vector<Case> cases = {
        {"2D", 0.0f, 0.0f, true},
        {"3D near", 5.0f, 1.0f, true},
        {"3D beyond its maximum distance", 30.0f, 1.0f, false},
        {"2D far away", 30.0f, 0.0f, true},
    };
    ASSERT_TRUE(window);
    Camera* camera = MakeCamera();
    camera->gameObject()->AddComponent<AudioListener>();
    Frame();
    ASSERT_FALSE(window->PullAudio(16).empty()) << "SDL's dummy sound driver opens a device";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* g = Make("Speaker");
        g->transform()->SetPosition(Vector3(0, 0, c.distance));
        auto* source = g->AddComponent<AudioSource>();
        source->clip = AudioClip::CreateSeconds("Tone", 1.0f, 1, 22050);
        source->spatialBlend = c.blend;
        source->minDistance = 1.0f;
        source->maxDistance = 20.0f;
        source->Play();
        Frame();
        std::vector<float> mix = window->PullAudio(window->audioRate() / 10);
        float loudest = 0;
        // The wave swings to both sides of zero, so the peak is taken from absolute values.
        for (float s : mix) loudest = std::max(loudest, std::abs(s));
        // Beyond the maximum the mix must be exactly zero, not just faint. The audible limit is
        // low because the source at 5 is already past its minimum distance of 1.
        if (c.heard)
            EXPECT_GT(loudest, 0.02f);
        else
            EXPECT_EQ(loudest, 0.0f);
        // Removed at once, or this source would still sound in the next case and spoil the silent
        // one.
        Object::DestroyImmediate(g);
    }
}

}  // namespace
