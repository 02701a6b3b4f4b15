#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Renderer;

struct WindowOptions {
    std::string title = "Vantrel";
    int width = 1280;
    int height = 720;
    /// Draws without a display (SDL's offscreen driver on EGL): tests, benchmarks, screenshots.
    bool offscreen = false;
    bool vsync = true;
    bool fullScreen = false;
    /// Plays the audio sources through the sound device (when one opens).
    bool audio = true;
};

/// What the last frame drew.
struct FrameStats {
    int drawCalls = 0;
    /// Renderers drawn through the cameras (a batch draws many in one call).
    int renderersDrawn = 0;
    /// Meshes sent to the GPU this frame (new or changed).
    int meshUploads = 0;
    /// What the canvases drew, in drawing order, leaving out elements drawn fully transparent:
    /// texts as written (rich-text tags kept) and images by object and sprite name ("" for none).
    std::vector<std::string> texts;
    struct Image {
        std::string object, sprite;
    };
    std::vector<Image> images;
};

/// Screen pixels a renderer covers, in front of everything else the cameras draw.
struct RendererCoverage {
    const Renderer* renderer;
    int pixels;
};

/// The game's window: shows the current engine's cameras, canvases and GUI record, plays its
/// audio sources and feeds keyboard, mouse, gamepad and touch into its input. While a window is
/// open the application is not headless.
class GameWindow {
public:
    /// nullptr with `error` set when SDL, the window or an OpenGL 3.3 core context cannot be had.
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Feeds the pending window events into the engine's input (before the frame's Step); false
    /// once the window was asked to close. F11 and Alt+Return toggle full screen.
    bool PollEvents();
    /// Draws the current engine's frame and shows it; mixes audio for the frame.
    void DrawFrame();
    /// Waits until the GPU has drawn the frame (for timing).
    void Finish() const;
    /// The last drawn frame, RGBA rows from the top.
    std::vector<unsigned char> ReadPixels(int& width, int& height) const;
    /// Draws the current scene once more through its cameras, each renderer in a flat colour of its
    /// own (no canvases, light or fog), and counts the pixels each covers; the picture read back
    /// afterwards is that one until the next DrawFrame. Renderers that cover nothing are left out.
    std::vector<RendererCoverage> MeasureCoverage();
    /// The next `frames` stereo frames of the mix (interleaved left/right at `audioRate()`), taken
    /// instead of the sound device, which is paused from then on; empty without a sound device.
    std::vector<float> PullAudio(int frames);
    int audioRate() const;
    /// Writes the last drawn frame as PNG; false (logged) when it cannot be written.
    bool SaveScreenshot(const std::string& path) const;

    void SetFullScreen(bool on);
    bool fullScreen() const;
    int width() const;
    int height() const;
    const FrameStats& stats() const;
    /// The OpenGL renderer's name ("llvmpipe ...").
    std::string rendererName() const;

    struct Impl;

private:
    explicit GameWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
