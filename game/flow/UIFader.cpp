/*
 * Fades a full-screen image in to a colour and out to transparent, using routines that step once a
 * frame and then run a stored action. A flag for each direction is set before its routine starts
 * and cleared before its action runs, so an action may start another fade. Fade chains the two
 * directions by making the fade-out the action of the fade-in.
 */
#include "game/flow/UIFader.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"

namespace game {

void UIFader::Awake() {
    // A later copy destroys itself and returns here, so it neither replaces the instance nor
    // registers with the Locator.
    if (instance) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<UIFader>(this);
    graphicRaycaster = GetComponent<engine::GraphicRaycaster>();
    engine::Object::DontDestroyOnLoad(gameObject());
    Intercept(false);
    Locator::Add(this, false);
}

void UIFader::Intercept(bool on) {
    if (auto* raycaster = graphicRaycaster.Alive()) raycaster->SetEnabled(on);
}

void UIFader::FadeIn(std::function<void()> action) {
    if (fadingIn) return;
    fadeInAction = std::move(action);
    fadingIn = true;
    StartRoutine("FadeIn", FadeInRun());
}

void UIFader::FadeOut(std::function<void()> action) {
    if (fadingOut) return;
    fadeOutAction = std::move(action);
    fadingOut = true;
    StartRoutine("FadeOut", FadeOutRun());
}

void UIFader::Fade(std::function<void()> action) {
    // The fade-out starts by painting fadeOutColor, so the hand-over shows no jump when both
    // colours are equal, as they are by default.
    FadeIn([this, action = std::move(action)]() mutable { FadeOut(std::move(action)); });
}

void UIFader::Fade(std::function<void()> inAction, std::function<void()> outAction) {
    FadeIn([this, inAction = std::move(inAction), outAction = std::move(outAction)]() mutable {
        if (inAction) inAction();
        FadeOut(std::move(outAction));
    });
}

bool UIFader::StepToward(const engine::Color& target) {
    engine::Image* picture = image.Alive();
    // Without an image the target counts as reached, so the run ends at once and its action still
    // happens.
    if (!picture) return true;
    // At speed 1 and a frame of 0.02 s the step is 0.02, so alpha goes from 0 to 1 in about 50
    // frames.
    float step = speed * engine::Time::deltaTime();
    engine::Color c = picture->color;
    c.r = engine::Mathf::MoveTowards(c.r, target.r, step);
    c.g = engine::Mathf::MoveTowards(c.g, target.g, step);
    c.b = engine::Mathf::MoveTowards(c.b, target.b, step);
    c.a = engine::Mathf::MoveTowards(c.a, target.a, step);
    picture->color = c;
    // Exact equality relies on MoveTowards yielding the target itself once it is within one step.
    return c.r == target.r && c.g == target.g && c.b == target.b && c.a == target.a;
}

engine::Routine UIFader::FadeInRun() {
    Intercept(false);
    if (engine::Image* picture = image.Alive()) picture->color = engine::Color(0, 0, 0, 0);
    while (!StepToward(fadeInColor)) co_await engine::NextFrame();
    fadingIn = false;
    // The action may start the other direction, or this one again.
    auto action = std::move(fadeInAction);
    fadeInAction = nullptr;
    if (action) action();
}

engine::Routine UIFader::FadeOutRun() {
    if (engine::Image* picture = image.Alive()) picture->color = fadeOutColor;
    while (!StepToward(engine::Color(0, 0, 0, 0))) co_await engine::NextFrame();
    Intercept(false);
    fadingOut = false;
    auto action = std::move(fadeOutAction);
    fadeOutAction = nullptr;
    if (action) action();
}

void UIFader::Describe(engine::TypeBuilder<UIFader>& t) {
    t.Field("speed", &UIFader::speed)
        .Field("fadeInColor", &UIFader::fadeInColor)
        .Field("fadeOutColor", &UIFader::fadeOutColor)
        .Field("image", &UIFader::image);
}

}  // namespace game
