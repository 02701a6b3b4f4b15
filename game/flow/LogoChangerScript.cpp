/*
 * Shows the configured studio's logo and background colour, then loads "Menu" after a delay. Start
 * applies the look through the two Set overloads, and Update only counts time. The two are
 * independent: without a matching entry the scene keeps its look and the menu still loads.
 */
#include "game/flow/LogoChangerScript.h"

#include "engine/reflect/EnumNames.h"
#include "engine/system/Application.h"
#include "engine/time/Time.h"
#include "game/core/SceneManagement.h"

namespace game {

void LogoChangerScript::Content::UpdateName() { name = std::string(engine::EnumToName(studio)); }

void LogoChangerScript::Start() {
    engine::Application::SetTargetFrameRate(60);
    Set();
}

void LogoChangerScript::Set() {
    if (!settings) settings = StudioSettings::Instance();
    if (StudioSettings* asset = settings.Alive()) Set(asset->studio);
}

void LogoChangerScript::Set(StudioSettings::Studio studio) {
    const Content* entry = GetContent(studio);
    engine::SpriteRenderer* renderer = spriteRenderer.Alive();
    engine::Camera* view = camera.Alive();
    // Everything is checked before the first write, so sprite and background change together or
    // not at all.
    if (!entry || !renderer || !view) return;
    renderer->sprite = entry->_sprite;
    view->backgroundColor = entry->color();
}

// The pointer leads into the content vector and is valid only until that vector changes.
const LogoChangerScript::Content* LogoChangerScript::GetContent(StudioSettings::Studio studio) const {
    for (const Content& entry : content)
        if (entry.studio == studio) return &entry;
    return nullptr;
}

void LogoChangerScript::Update() {
    if (left) return;
    m_TimeToSwitch += engine::Time::deltaTime();
    // With a delay of 0.5 and frames of 0.2 seconds, the third frame (0.6) loads the menu; the
    // flag prevents a second request if Update runs again.
    if (m_TimeToSwitch > timeToGoMenu) {
        left = true;
        SceneManagement::Load("Menu");
    }
}

void LogoChangerScript::Describe(engine::TypeBuilder<LogoChangerScript>& t) {
    // Set is overloaded, so the cast is needed to pick the version without parameters.
    t.Field("settings", &LogoChangerScript::settings)
        .Field("spriteRenderer", &LogoChangerScript::spriteRenderer)
        .Field("camera", &LogoChangerScript::camera)
        .Field("content", &LogoChangerScript::content)
        .Field("timeToGoMenu", &LogoChangerScript::timeToGoMenu)
        .Method("Set", static_cast<void (LogoChangerScript::*)()>(&LogoChangerScript::Set));
}

}  // namespace game
