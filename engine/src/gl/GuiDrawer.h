#pragma once
#include <SDL.h>

#include <string>

#include "engine/window/GameWindow.h"

struct ImFont;

namespace engine::gl {

class GpuCache;

/// Draws the frame's immediate-mode GUI record (labels, buttons, boxes, textures) through Dear
/// ImGui's SDL2 and OpenGL3 backends, over the canvases.
class GuiDrawer {
public:
    bool Init(SDL_Window* window, void* context, GpuCache& cache, std::string& error);
    ~GuiDrawer();
    /// Lets ImGui follow the pointer; the engine's input still gets every event.
    void Feed(const SDL_Event& e);
    void Draw(int width, int height, FrameStats& stats);

private:
    GpuCache* gpu = nullptr;
    ImFont* font = nullptr;
    bool started = false;
};

}  // namespace engine::gl
