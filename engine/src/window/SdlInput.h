#pragma once
#include <SDL.h>

#include <map>

namespace engine::window {

/// Turns SDL's keyboard, mouse, wheel, game controller and touch events into the engine's input
/// (pixels with the origin at the bottom left; gamepads numbered 1..8 in the order they came).
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    /// `width`/`height`: the window's drawable size in pixels; `scale`: pixels per window point
    /// (above 1 on high-density displays), for the pointer.
    void Feed(const SDL_Event& e, int width, int height, float scale);
    /// Applies the cursor's requested lock (relative mouse mode) and visibility.
    void ApplyCursor();

private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    int Slot(SDL_JoystickID id) const;
    std::map<SDL_JoystickID, std::pair<SDL_GameController*, int>> pads;
    float dpadX[9] = {0}, dpadY[9] = {0};
    bool locked = false;
};

}  // namespace engine::window
