#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

namespace game {

/// The persistent full-screen colour fader, for scene bindings. It never takes touches.
class UIFader : public engine::MonoBehaviour {
    VANTREL_TYPE(UIFader, engine::MonoBehaviour)

    static inline engine::Ref<UIFader> instance;

    /// Colour units per second.
    float speed = 1.0f;
    engine::Color fadeInColor = engine::Color::black();
    engine::Color fadeOutColor = engine::Color::black();
    engine::Ref<engine::Image> image;

    /// Ignored while a fade-in runs.
    void FadeIn(std::function<void()> action);
    /// Ignored while a fade-out runs.
    void FadeOut(std::function<void()> action);
    void Fade(std::function<void()> action);
    void Fade(std::function<void()> fadeInAction, std::function<void()> fadeOutAction);

    bool FadingIn() const { return fadingIn; }
    bool FadingOut() const { return fadingOut; }

    static void Describe(engine::TypeBuilder<UIFader>& t);

private:
    void Awake() override;
    engine::Routine FadeInRun();
    engine::Routine FadeOutRun();
    /// Moves the image colour toward `target` by at most speed × frame time per channel.
    bool StepToward(const engine::Color& target);
    void Intercept(bool on);

    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    std::function<void()> fadeInAction, fadeOutAction;
    // Set before a run starts: a run can end inside its own start.
    bool fadingIn = false, fadingOut = false;
};

}  // namespace game
