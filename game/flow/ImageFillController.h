#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/EventList.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Selectable.h"
#include "game/player/LogOnce.h"

namespace game {

/// A bar that fills over a fixed time whenever it is shown, then shows an app-open ad and fires
/// AfterLoading.
class ImageFillController : public engine::MonoBehaviour {
    VANTREL_TYPE(ImageFillController, engine::MonoBehaviour)

    engine::Ref<engine::Slider> fillSlider;
    float targetFillValue = 1.0f;
    /// Seconds (game time).
    float fillingTime = 2.0f;
    float initialFillValue = 0.0f;
    float fillSpeed = 0.0f;
    float fillStartTime = 0.0f;
    bool isFilling = false;
    engine::EventList AfterLoading;

    /// Hides this object (an action bound in the scene).
    void ShowBanner();

    static void Describe(engine::TypeBuilder<ImageFillController>& t);

private:
    void OnEnable() override;
    void Update() override;
    /// The ads manager lives in a higher layer; it is reached by its class and method names.
    void ShowOpenAd();

    LogOnce missing;
};

}  // namespace game
