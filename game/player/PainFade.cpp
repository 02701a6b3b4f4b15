/*
 * Shows a painted texture on a temporary screen object and lets a routine lower its alpha each
 * frame. FadeIn builds the object and starts Fade, which owns the rest of its life and destroys it
 * at the end.
 */
#include "game/player/PainFade.h"

#include "engine/core/Log.h"
#include "engine/imgui/GUITexture.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/player/PlayerLayers.h"

namespace game {

void PainFade::FadeIn(const engine::Color& color, const engine::Ref<engine::Texture2D>& fadeTexture,
                      float fadeLength) {
    engine::Texture2D* texture = fadeTexture.Alive();
    if (!texture) {
        engine::Log::Error("PainFade: no texture to fade", this);
        return;
    }
    texture->SetPixel(0, 0, color);
    texture->Apply();
    engine::GameObject* fade = engine::GameObject::Create("PainFade");
    fade->layer = kStaticLayer;  // the world recentering leaves it alone
    // At the screen's centre with the default scale: the whole screen.
    fade->transform()->SetPosition({0.5f, 0.5f, 0.0f});
    auto* screen = fade->AddComponent<engine::GUITexture>();
    screen->texture = fadeTexture;
    painFadeObj = fade;
    float from = engine::Mathf::Clamp01(color.a);
    // White leaves the tint to the painted pixel; only the alpha changes from here on.
    screen->color = engine::Color(1.0f, 1.0f, 1.0f, from);
    StartRoutine("Fade", Fade(fade, from, fadeLength));
}

// The parameters are taken by value because the routine outlives the FadeIn call. It works on its
// own handle, not on painFadeObj, so a later FadeIn that repoints that field cannot make it
// destroy the newer object.
engine::Routine PainFade::Fade(engine::Ref<engine::GameObject> fade, float from, float fadeLength) {
    float elapsed = 0.0f;
    // From 0.8 over 2 s, the alpha is 0.6 after 0.5 s. A length of zero or less skips the loop and
    // goes straight to the removal.
    while (elapsed < fadeLength) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        engine::GameObject* g = fade.Alive();
        if (!g) co_return;
        if (auto* screen = g->GetComponent<engine::GUITexture>())
            screen->color.a =
                fadeLength > 0.0f ? engine::Mathf::Lerp(from, 0.0f, elapsed / fadeLength) : 0.0f;
    }
    engine::Object::Destroy(fade.Alive());
}

}  // namespace game
