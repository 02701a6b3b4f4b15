#pragma once
#include <string>

namespace vantrel {

struct AppOptions {
    bool headless = false;
    int frames = -1;  ///< -1: until quit (a window run); headless runs default to 600
    float frameDt = 1.0f / 60.0f;
    unsigned seed = 1;
    std::string scene;
    std::string inputScript;
    /// Writes the last frame there as PNG and exits (after `frames`, 60 by default).
    std::string screenshot;
    /// The developer run: the test bot plays the scene and one outcome line is printed.
    bool bot = false;
    /// --help: print the usage and exit without running.
    bool help = false;
    /// No request leaves the machine: each fails the next frame (a run that does not depend on a network).
    bool offline = false;
};

/// The one-line usage printed by --help and after a bad option.
const char* AppUsage();

/// Frames of a bot run without --frames: a little over the bot's own 1208 s at 60 frames a second.
constexpr int kBotRunFrames = 73000;

enum class AppDisplay { Headless, Window, Offscreen };

/// Headless when asked or when there is no display; a screenshot without a display draws
/// offscreen; otherwise a window.
AppDisplay ChooseDisplay(const AppOptions& options, bool displayPresent);
/// DISPLAY or WAYLAND_DISPLAY is set.
bool DisplayPresent();

/// Reads the command line; false with `error` set on an unknown or malformed option.
bool ParseAppOptions(int argc, char** argv, AppOptions& options, std::string& error);

}  // namespace vantrel
