/*
 * Runs the game's SDL window: opens it with an OpenGL 3.3 core context, feeds events to the GUI
 * and input layers, and draws frames. A frame goes into an offscreen framebuffer held by Impl and
 * is then copied to the window; screenshots and coverage counts read that same framebuffer.
 * FollowSize keeps the pixel size in step with the window and with Screen, and EnsureTarget fits
 * the framebuffer to it, so FollowSize comes first where both run. The GL calls need the context
 * that Open made current on its thread.
 */
#include "engine/window/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/system/Application.h"
#include "gl/GuiDrawer.h"
#include "gl/SceneDrawer.h"
#include "gl/UiDrawer.h"
#include "window/SdlAudio.h"
#include "window/SdlInput.h"

namespace engine {

struct GameWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<gl::SceneDrawer> scene;
    std::unique_ptr<gl::UiDrawer> ui;
    std::unique_ptr<gl::GuiDrawer> gui;
    std::unique_ptr<window::SdlInput> input;
    std::unique_ptr<window::SdlAudio> audio;
    FrameStats stats;
    int width = 0, height = 0;
    bool full = false;
    // The frame is drawn into its own target and copied to the window, so it can be read back.
    GLuint fbo = 0, color = 0, depth = 0;
    int targetWidth = 0, targetHeight = 0;

    // Creates the target on first use and reallocates its storage when the size has changed,
    // keeping the same GL names. The early return binds nothing, so callers bind fbo themselves.
    void EnsureTarget() {
        if (fbo && targetWidth == width && targetHeight == height) return;
        if (!fbo) {
            glGenFramebuffers(1, &fbo);
            glGenRenderbuffers(1, &color);
            glGenRenderbuffers(1, &depth);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        // Recorded so that ReadPixels uses the size of the picture it holds, even if the window
        // has been resized since.
        targetWidth = width, targetHeight = height;
    }

    // Drawable pixels per window unit: 2560 pixels across a window 1280 units wide give 2. A zero
    // width falls back to 1.
    float PixelsPerPoint() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return w > 0 ? static_cast<float>(width) / static_cast<float>(w) : 1.0f;
    }

    void FollowSize() {
        SDL_GL_GetDrawableSize(window, &width, &height);
        // Kept at 1 or more, so that the target and the drawers are not given an empty size.
        if (width < 1) width = 1;
        if (height < 1) height = 1;
        if (Screen::width() != width || Screen::height() != height)
            Screen::SetResolution(width, height, full);
    }

    // The order matters: the drawers go while the context still exists, the context before its
    // window, and SDL last. The null checks let a half-opened Impl be destroyed, which the early
    // returns in Open rely on.
    ~Impl() {
        audio.reset();
        input.reset();
        gui.reset();
        ui.reset();
        scene.reset();
        if (fbo) {
            glDeleteFramebuffers(1, &fbo);
            glDeleteRenderbuffers(1, &color);
            glDeleteRenderbuffers(1, &depth);
        }
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        Application::SetHeadless(true);
    }
};

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string& error) {
    auto impl = std::make_unique<Impl>();
    // Set before SDL_Init, because that is where SDL picks its video driver.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 systems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        error = std::string("SDL could not start its video: ") + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!impl->window) {
        error = std::string("SDL could not open a window: ") + SDL_GetError();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string("no OpenGL 3.3 core context (is a GL driver such as Mesa installed?): ") +
                SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    // epoxy reports ten times the major version plus the minor, so 3.3 is 33. It asks the current
    // context, hence the call after SDL_GL_MakeCurrent.
    if (epoxy_gl_version() < 33) {
        error = "the OpenGL driver offers version " + std::to_string(epoxy_gl_version()) + ", 3.3 is needed";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
    impl->full = options.fullScreen;
    impl->scene = std::make_unique<gl::SceneDrawer>();
    impl->ui = std::make_unique<gl::UiDrawer>();
    impl->gui = std::make_unique<gl::GuiDrawer>();
    // The chain runs left to right and stops at the first failure. The scene drawer has to come
    // first, since the other two are given its cache.
    if (!impl->scene->Init(error) || !impl->ui->Init(impl->scene->cache(), error) ||
        !impl->gui->Init(impl->window, impl->context, impl->scene->cache(), error))
        return nullptr;
    impl->scene->SetWorldUi(impl->ui.get());
    impl->input = std::make_unique<window::SdlInput>();
    if (options.audio) impl->audio = window::SdlAudio::Open();
    impl->FollowSize();
    Application::SetHeadless(false);
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(impl)));
}

GameWindow::GameWindow(std::unique_ptr<Impl> i) : impl(std::move(i)) {}
GameWindow::~GameWindow() = default;

// Empties the whole queue even after a close request. Returning false merely tells the caller; the
// window stays until this object is destroyed.
bool GameWindow::PollEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        impl->gui->Feed(e);
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        // Repeats are ignored, so holding F11 switches once. The continue keeps this key press
        // from the game's input, though the GUI has already been fed it.
        if (e.type == SDL_KEYDOWN && !e.key.repeat &&
            (e.key.keysym.sym == SDLK_F11 ||
             (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
            SetFullScreen(!impl->full);
            continue;
        }
        impl->input->Feed(e, impl->width, impl->height, impl->PixelsPerPoint());
    }
    impl->input->ApplyCursor();
    impl->FollowSize();
    return open;
}

void GameWindow::DrawFrame() {
    impl->FollowSize();
    impl->stats = FrameStats{};
    impl->EnsureTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, impl->fbo);
    // The three share one target, so a later drawer can cover what an earlier one drew.
    impl->scene->Draw(impl->width, impl->height, impl->stats);
    impl->ui->Draw(impl->width, impl->height, impl->stats);
    impl->gui->Draw(impl->width, impl->height, impl->stats);
    if (impl->audio) impl->audio->Update();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, impl->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, impl->width, impl->height, 0, 0, impl->width, impl->height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(impl->window);
}

void GameWindow::Finish() const { glFinish(); }

// Has the scene drawn in its coverage mode, reads the colour of a pixel as a renderer's number and
// counts the numbers. This overwrites the shared framebuffer, so a screenshot taken before the
// next DrawFrame shows this picture. The throwaway stats leave the last frame's figures alone.
std::vector<RendererCoverage> GameWindow::MeasureCoverage() {
    impl->FollowSize();
    impl->EnsureTarget();
    FrameStats ignored;
    glBindFramebuffer(GL_FRAMEBUFFER, impl->fbo);
    impl->scene->Draw(impl->width, impl->height, ignored, true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const std::vector<const Renderer*>& numbered = impl->scene->coverageRenderers();
    int w = 0, h = 0;
    std::vector<unsigned char> pixels = ReadPixels(w, h);
    std::vector<int> counts(numbered.size() + 1, 0);
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        // Red is the low byte: a pixel of (2, 1, 0) gives 2 + 256 = 258, which is numbered[257]. 0
        // means no renderer, and numbers past the end are skipped.
        size_t n = pixels[i] | (static_cast<size_t>(pixels[i + 1]) << 8) | (static_cast<size_t>(pixels[i + 2]) << 16);
        if (n < counts.size()) ++counts[n];
    }
    std::vector<RendererCoverage> out;
    for (size_t n = 1; n < counts.size(); ++n) {
        if (!counts[n]) continue;
        const Renderer* r = numbered[n - 1];
        // A renderer may hold several numbers: 40 pixels under number 1 and 10 under number 3
        // become one entry of 50.
        auto same = std::find_if(out.begin(), out.end(), [&](const RendererCoverage& c) { return c.renderer == r; });
        if (same != out.end())
            same->pixels += counts[n];
        else
            out.push_back({r, counts[n]});
    }
    return out;
}

std::vector<float> GameWindow::PullAudio(int frames) {
    return impl->audio ? impl->audio->Pull(frames) : std::vector<float>();
}

int GameWindow::audioRate() const { return impl->audio ? impl->audio->sampleRate() : 0; }

std::vector<unsigned char> GameWindow::ReadPixels(int& w, int& h) const {
    w = impl->targetWidth;
    h = impl->targetHeight;
    std::vector<unsigned char> rows(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    std::vector<unsigned char> flipped(rows.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Before the first draw there is no target: the result is empty, and w and h are 0.
    if (!impl->fbo) return {};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, impl->fbo);
    // Mesa's software rasteriser has been seen handing back the frame before the last one here.
    glFinish();
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    size_t stride = static_cast<size_t>(w) * 4;
    // OpenGL returns the bottom row first, while the result starts at the top: with h = 3, output
    // row 0 comes from source row 2.
    for (int y = 0; y < h; ++y)
        std::copy_n(&rows[static_cast<size_t>(h - 1 - y) * stride], stride,
                    &flipped[static_cast<size_t>(y) * stride]);
    return flipped;
}

bool GameWindow::SaveScreenshot(const std::string& path) const {
    int w = 0, h = 0;
    std::vector<unsigned char> pixels = ReadPixels(w, h);
    // The alpha left in the target by drawing would make parts of the PNG see-through. This
    // changes the copy, not the target.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) {
        Log::Error("screenshot: cannot write '" + path + "'");
        return false;
    }
    return true;
}

void GameWindow::SetFullScreen(bool on) {
    // The flag changes when SDL reports success, so a failed switch leaves it as it was. It is set
    // before FollowSize, which passes it on to Screen.
    if (SDL_SetWindowFullscreen(impl->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) impl->full = on;
    impl->FollowSize();
}

bool GameWindow::fullScreen() const { return impl->full; }
int GameWindow::width() const { return impl->width; }
int GameWindow::height() const { return impl->height; }
const FrameStats& GameWindow::stats() const { return impl->stats; }
std::string GameWindow::rendererName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    // glGetString gives null on an error, and a std::string cannot be built from that.
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace engine
