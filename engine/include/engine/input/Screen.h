#pragma once

namespace engine {

/// The game window's size in pixels. Headless it is whatever was last set (1920x1080 by default).
class Screen {
public:
    static int width();
    static int height();
    /// Sizes below 1 pixel are refused with a logged error and leave the size as it was.
    static void SetResolution(int width, int height, bool fullScreen = true);
    static bool fullScreen();
    /// Dots per inch of the display (96 by default).
    static float dpi();
    /// Values that are not positive are refused with a logged error.
    static void SetDpi(float dpi);
    /// Back to 1920x1080, full screen, 96 dpi.
    static void Reset();
};

}  // namespace engine
