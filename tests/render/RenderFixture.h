/*
 * Gives rendering tests a small offscreen window, builders for cameras, boxes and UI elements, and
 * a way to inspect the drawn pixels. A test builds its scene, calls Frame() to step and draw it,
 * then asks At() or Count() about the picture. Those two read the copy taken by the last Frame(),
 * so changes to the scene show up only after another one.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/imgui/GUISystem.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GameWindow.h"
#include "support/EngineFixture.h"

namespace render_testing {

using namespace engine;

struct Rgb {
    int r, g, b;
};

// Draws through the real GL path on an offscreen window (Mesa's software rasteriser in CI).
class RenderTest : public testing_support::EngineFixture {
protected:
    static constexpr int kWidth = 160, kHeight = 120;

    // The input, UI and GUI systems are installed on the engine before the window opens. Audio is
    // off, so drawing tests need no sound device.
    RenderTest() {
        RegisterUITypes(TypeRegistry::Instance());
        Input::Reset();
        InstallInputAndUI(*engine);
        InstallGUI(*engine);
        WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.offscreen = true;
        o.audio = false;
        std::string error;
        window = GameWindow::Open(o, error);
        // A machine without a GL driver must fail here, not pass without drawing.
        if (!window)
            ADD_FAILURE() << "no offscreen OpenGL window: " << error
                          << " (install libegl-mesa0, libgl1-mesa-dri and libegl1; see scripts/install-deps)";
    }
    // The window goes first, while the engine still exists. Input, Screen and RenderSettings are
    // shared by the whole process, so without the resets one test's settings would reach the next.
    ~RenderTest() override {
        window.reset();
        Input::Reset();
        Screen::Reset();
        RenderSettings::Reset();
    }

    // The solid background gives empty pixels a known colour; the default black matches none of
    // Red, Blue and Bright.
    Camera* MakeCamera(const Color& background = Color(0, 0, 0, 1)) {
        GameObject* g = Make("Main Camera");
        g->tag = "MainCamera";
        auto* c = g->AddComponent<Camera>();
        c->clearFlags = CameraClearFlags::SolidColor;
        c->backgroundColor = background;
        c->farClipPlane = 100.0f;
        return c;
    }
    // An unlit colour reaches the screen without shading, so tests can compare pixels with it
    // directly.
    static Material* Unlit(const Color& c) {
        Material* m = Material::Create("Unlit/Color");
        m->SetColor(c);
        return m;
    }
    GameObject* Box(const Vector3& at, Material* m, const Vector3& scale = Vector3::one()) {
        GameObject* g = Make("Box");
        g->transform()->SetPosition(at);
        g->transform()->SetLocalScale(scale);
        g->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Get(PrimitiveType::Cube));
        g->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
        return g;
    }
    GameObject* CanvasObject() {
        GameObject* g = Make("Canvas");
        g->AddComponent<RectTransform>();
        g->AddComponent<Canvas>();
        return g;
    }
    // A UI element of `size` centred at a screen point (pixels, origin bottom-left).
    template <typename T>
    T* Element(GameObject* canvas, Vector2 centre, Vector2 size) {
        GameObject* g = Make("Element");
        g->transform()->SetParent(canvas->transform(), false);
        auto* rt = g->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        // Anchored positions are measured from the canvas centre here: the screen point (80, 60)
        // becomes (0, 0) and (0, 0) becomes (-80, -60).
        rt->SetAnchoredPosition({centre.x - kWidth / 2.0f, centre.y - kHeight / 2.0f});
        return g->AddComponent<T>();
    }

    // A failed ASSERT leaves only this function, so the calling test runs on with the old pixels.
    void Frame() {
        ASSERT_TRUE(window);
        window->PollEvents();
        Step();
        window->DrawFrame();
        pixels = window->ReadPixels(width, height);
    }
    // x, y from the bottom left, as screen points.
    Rgb At(int x, int y) const {
        // Rows are stored top first with four bytes per pixel, so with a height of 120, y = 0
        // reads row 119. Nothing is range-checked: call it after a Frame() and with a point inside
        // the window.
        size_t i =
            (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // The far edges are excluded: a rectangle at (10, 10) of size 4 by 4 covers 16 pixels, x and y
    // from 10 to 13. Points outside the window are skipped, so the rectangle may overlap its
    // border.
    int Count(const Rect& r, const std::function<bool(Rgb)>& match) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (x >= 0 && y >= 0 && x < width && y < height && match(At(x, y))) ++n;
        return n;
    }

    // Null when no window could be opened; AudioMixTest replaces it with one of its own.
    std::unique_ptr<GameWindow> window;
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
};

// The limits leave room for slight blending, yet no pixel can pass as both Red and Blue.
inline bool Red(Rgb c) { return c.r > 200 && c.g < 40 && c.b < 40; }
inline bool Blue(Rgb c) { return c.b > 200 && c.r < 40 && c.g < 40; }
// Needs all three channels, so it picks out white or light grey and rejects pure red or blue.
inline bool Bright(Rgb c) { return c.r > 100 && c.g > 100 && c.b > 100; }

}  // namespace render_testing
