/*
 * Fades a one-colour screen texture by changing its alpha frame by frame. FadeAndLoadLevel
 * prepares the texture and the element, then starts one of two coroutines; both write through
 * ApplyAlpha and finish in Release. The fade-out also loads the scene before it releases.
 */
#include "game/flow/LevelLoadFade.h"

#include "engine/core/Log.h"
#include "engine/imgui/GUITexture.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "game/core/SceneManagement.h"

namespace game {

namespace {
constexpr int kFadeLayer = 14;
}

void LevelLoadFade::FadeAndLoadLevel(engine::Color color, float fadeLength, bool fadeIn) {
    if (!LevelLoadFadeobj) LevelLoadFadeobj = gameObject();
    engine::GameObject* target = LevelLoadFadeobj.Alive();
    engine::Texture2D* pixel = engine::Texture2D::Create(1, 1);
    pixel->SetPixel(0, 0, color);
    pixel->Apply();
    texture = pixel;
    target->layer = kFadeLayer;
    // An element already on the object is reused, so a second one is not added.
    engine::GUITexture* screen = target->GetComponent<engine::GUITexture>();
    if (!screen) screen = target->AddComponent<engine::GUITexture>();
    element = screen;
    target->transform()->SetPosition(engine::Vector3(0.5f, 0.5f, 1000.0f));
    screen->texture = pixel;
    if (fadeIn) {
        StartRoutine("DoFadeIn", DoFadeIn(fadeLength));
    } else {
        engine::Log::Info("CORRECTFADE", this);
        StartRoutine("DoFadeOut", DoFadeOut(fadeLength));
    }
}

// The colour channels stay as they are. The clamp matters on the last step, which can pass the
// end: 0.52 seconds into a 0.5 second fade-out gives 1.04, held at 1.
void LevelLoadFade::ApplyAlpha(float alpha) {
    if (engine::GUITexture* screen = element.Alive()) {
        engine::Color c = screen->color;
        c.a = engine::Mathf::Clamp01(alpha);
        screen->color = c;
    }
}

// The texture was created in code and is not part of the object, so it needs its own Destroy.
void LevelLoadFade::Release() {
    engine::Object::Destroy(LevelLoadFadeobj);
    engine::Object::Destroy(texture);
}

// Half a second into a 2 second fade the alpha is 0.75. A length of 0 skips the loop, so nothing
// is divided by zero.
engine::Routine LevelLoadFade::DoFadeIn(float fadeLength) {
    ApplyAlpha(0.0f);
    for (float t = 0.0f; t < fadeLength;) {
        t += engine::Time::deltaTime();
        ApplyAlpha(1.0f - t / fadeLength);
        co_await engine::NextFrame();
    }
    Release();
}

engine::Routine LevelLoadFade::DoFadeOut(float fadeLength) {
    ApplyAlpha(0.0f);
    for (float t = 0.0f; t < fadeLength;) {
        t += engine::Time::deltaTime();
        ApplyAlpha(t / fadeLength);
        co_await engine::NextFrame();
    }
    SceneManagement::Load(SceneManagement::Index());
    // A copy kept across the reload cleans up after it; one that is not ends with its scene.
    co_await engine::WaitForSeconds(1.0f);
    Release();
}

}  // namespace game
