/*
 * Keeps one process-wide record of screen size, mode and dpi; setters check their input before
 * writing, and a rejected call logs an error and leaves the old values.
 */
#include "engine/input/Screen.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
    bool fullScreen = true;
    float dpi = 96.0f;
};
// Built on first use, so it can be read during static initialisation too.
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
bool Screen::fullScreen() { return State().fullScreen; }
float Screen::dpi() { return State().dpi; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Checked before any write, so a bad size leaves fullScreen unchanged as well.
    if (width < 1 || height < 1) {
        Log::Error(Fmt::Format("Screen.SetResolution: {0}x{1} is not a valid size; keeping {2}x{3}", width,
                               height, State().width, State().height));
        return;
    }
    State().width = width;
    State().height = height;
    State().fullScreen = fullScreen;
}

void Screen::SetDpi(float dpi) {
    // The negated comparison also catches NaN; isfinite is needed for infinity.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
        Log::Error(Fmt::Format("Screen.SetDpi: {0} is not a valid dpi; keeping {1}", dpi, State().dpi));
        return;
    }
    State().dpi = dpi;
}

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
