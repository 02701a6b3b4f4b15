/*
 * Turns the command line into an AppOptions and decides where a run draws. ParseAppOptions walks
 * the arguments once, left to right, so a repeated option keeps its last value; after the loop it
 * checks combinations and fills in a frame count still at -1. ChooseDisplay then works from the
 * parsed options and from what DisplayPresent found in the environment. Numbers go through two
 * strict helpers that leave their output untouched on failure.
 */
#include "app/AppOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace vantrel {

namespace {
bool ParseInt(const char* text, long min, long max, long& out) {
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so a stale value would reject a good
    // number.
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // end == text catches text with no digits, including an empty string; *end catches trailing
    // characters, so "12x" fails rather than giving 12.
    if (errno != 0 || end == text || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}
bool ParseFloat(const char* text, float& out) {
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(text, &end);
    // The range is above 0 up to 1 inclusive: "0.02" passes, "0" and "1.5" fail.
    if (errno != 0 || end == text || *end != '\0' || !std::isfinite(v) || v <= 0.0f || v > 1.0f) return false;
    out = v;
    return true;
}
}  // namespace

const char* AppUsage() {
    return "usage: vantrel [--headless] [--frames N] [--frame-dt SECONDS] [--seed K] [--scene NAME] "
           "[--input FILE] [--screenshot FILE] [--bot] [--offline] [--help]";
}

bool ParseAppOptions(int argc, char** argv, AppOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // It is taken even when it starts with dashes: "--scene --bot" names a scene "--bot".
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (arg == "--help") {
            options.help = true;
            // Skips the combination checks and frame defaults below, so frames may still be -1. A
            // bad option earlier on the line has already failed.
            return true;  // nothing after it matters: the run prints the usage and stops
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            long n;
            if (!value(v)) return false;
            // 0 is accepted and means no frames; the upper limit keeps the cast to int exact. The
            // comma expression sets the message, then returns false.
            if (!ParseInt(v, 0, 100000000, n))
                return error = "bad --frames value '" + std::string(v) + "'", false;
            options.frames = static_cast<int>(n);
        } else if (arg == "--frame-dt") {
            if (!value(v)) return false;
            if (!ParseFloat(v, options.frameDt))
                return error = "bad --frame-dt value '" + std::string(v) + "'", false;
        } else if (arg == "--seed") {
            long n;
            if (!value(v)) return false;
            if (!ParseInt(v, 0, 4294967295L, n))
                return error = "bad --seed value '" + std::string(v) + "'", false;
            options.seed = static_cast<unsigned>(n);
        } else if (arg == "--scene") {
            if (!value(v)) return false;
            options.scene = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) return false;
            // An empty name would read as "no screenshot", since later code tests the string for
            // emptiness.
            if (!*v) return error = "--screenshot needs a file name", false;
            options.screenshot = v;
        } else if (arg == "--bot") {
            options.bot = true;
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--input") {
            if (!value(v)) return false;
            options.inputScript = v;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    // Checked after the loop, so the order of the options does not matter.
    if (options.headless && !options.screenshot.empty())
        return error = "--screenshot draws a frame and cannot run --headless", false;
    if (options.bot && !options.screenshot.empty())
        return error = "--bot plays a run and cannot take a --screenshot", false;
    // The bot's default must come before the headless one: "--bot --headless" gets 73000 frames,
    // and the next line then finds frames set. An explicit count, even 0, passes all three lines
    // unchanged.
    if (options.bot && options.frames < 0) options.frames = kBotRunFrames;
    if (options.headless && options.frames < 0) options.frames = 600;
    if (!options.screenshot.empty() && options.frames < 0) options.frames = 60;
    return true;
}

AppDisplay ChooseDisplay(const AppOptions& options, bool displayPresent) {
    if (options.headless) return AppDisplay::Headless;
    if (!options.screenshot.empty()) return displayPresent ? AppDisplay::Window : AppDisplay::Offscreen;
    return displayPresent ? AppDisplay::Window : AppDisplay::Headless;
}

bool DisplayPresent() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as no display.
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace vantrel
