/*
 * Fills a slider over a set time, then asks for an app-open ad and fires AfterLoading. OnEnable
 * rearms the run, so hiding and showing the object starts again from zero, while Update derives
 * the bar from the elapsed time and closes the run by clearing isFilling. A missing slider or ads
 * manager is reported through the same LogOnce member.
 */
#include "game/flow/ImageFillController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

namespace {
constexpr const char* kAdsManager = "HomeScreen";
}  // namespace

void ImageFillController::OnEnable() {
    initialFillValue = 0.0f;
    if (engine::Slider* slider = fillSlider.Alive()) slider->SetValue(0.0f);
    fillSpeed = fillingTime > 0.0f ? std::abs(targetFillValue - initialFillValue) / fillingTime : 0.0f;
    isFilling = true;
    fillStartTime = engine::Time::time();
}

void ImageFillController::Update() {
    if (!isFilling) return;
    engine::Slider* slider = fillSlider.Alive();
    if (!slider) {
        missing.Error("ImageFillController: no slider to fill", this);
        return;
    }
    if (slider->value() == targetFillValue) return;
    // Measured from the start time instead of summed per frame: with a filling time of 2, 0.5
    // seconds after enabling gives t = 0.25, and a target of 1 puts the bar at 0.25.
    float elapsed = engine::Time::time() - fillStartTime;
    // A filling time of 0 is full at once (no division by zero).
    float t = fillingTime > 0.0f ? elapsed / fillingTime : 1.0f;
    slider->SetValue(engine::Mathf::Lerp(initialFillValue, targetFillValue, t));
    if (elapsed < fillingTime) return;
    slider->SetValue(targetFillValue);
    ShowOpenAd();
    AfterLoading.Invoke();
    engine::Log::Info("SHOW OPEN");
    isFilling = false;
}

void ImageFillController::ShowOpenAd() {
    // The search passes true to include inactive objects, and the first behaviour whose type name
    // matches gets the call.
    for (engine::MonoBehaviour* candidate : engine::FindObjectsOfType<engine::MonoBehaviour>(true)) {
        if (candidate->GetType().Name() != kAdsManager) continue;
        engine::Engine::CallMethod(*candidate, "ShowOpenAd", engine::Value());
        return;
    }
    missing.Error("ImageFillController: no ads manager; no app-open ad", this);
}

void ImageFillController::ShowBanner() { gameObject()->SetActive(false); }

void ImageFillController::Describe(engine::TypeBuilder<ImageFillController>& t) {
    t.Field("fillSlider", &ImageFillController::fillSlider)
        .Field("targetFillValue", &ImageFillController::targetFillValue)
        .Field("fillingTime", &ImageFillController::fillingTime)
        .Field("AfterLoading", &ImageFillController::AfterLoading)
        .Method("ShowBanner", &ImageFillController::ShowBanner);
}

}  // namespace game
