/*
 * Gives a component a screen rectangle computed from its transform, and enrols it with the
 * GUISystem while it is enabled so that each pass draws it.
 */
#include "engine/imgui/GUITexture.h"

#include "engine/imgui/GUISystem.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"  // the rectangle field codec
#include "engine/scene/Transform.h"

namespace engine {

// Position and scale are fractions of the screen, with the inset added in pixels, and y is flipped
// at the end. On 800 by 600, position (0.5, 0.25), zero scale and inset (-50, -20, 100, 40) give
// left 350 and bottom 130, hence a top of 600 - 170 = 430.
Rect GUITexture::GetScreenRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Vector3 p = transform()->position();
    Vector3 s = transform()->localScale();
    float width = s.x * w + pixelInset.width, height = s.y * h + pixelInset.height;
    float left = p.x * w - s.x * w * 0.5f + pixelInset.x;
    float bottom = p.y * h - s.y * h * 0.5f + pixelInset.y;
    return {left, h - (bottom + height), width, height};
}

void GUITexture::OnEnable() { GUISystem::Current().AddScreenTexture(this); }
void GUITexture::OnDisable() { GUISystem::Current().RemoveScreenTexture(this); }

void GUITexture::Describe(TypeBuilder<GUITexture>& t) {
    t.Field("texture", &GUITexture::texture).Field("color", &GUITexture::color).Field("pixelInset", &GUITexture::pixelInset);
}

}  // namespace engine
