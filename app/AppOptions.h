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
};

/// Reads the command line; false with `error` set on an unknown or malformed option.
bool ParseAppOptions(int argc, char** argv, AppOptions& options, std::string& error);

}  // namespace vantrel
