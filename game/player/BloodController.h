#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// Fades the full-screen blood image out after a hit and hides it.
class BloodController : public engine::MonoBehaviour {
    VANTREL_TYPE(BloodController, engine::MonoBehaviour)

    /// Fade speed.
    float FadeRate = 1.0f;
    engine::Ref<engine::Image> image;
    float targetAlpha = 0.0f;

    /// Opaque white again.
    void ResetFade();
    void FadeOut() { targetAlpha = 0.0f; }

    static void Describe(engine::TypeBuilder<BloodController>& t) {
        t.Field("FadeRate", &BloodController::FadeRate).Method("FadeOut", &BloodController::FadeOut);
    }

private:
    void Awake() override;
    void OnEnable() override { targetAlpha = 0.0f; }
    void OnDisable() override;
    void Update() override;
};

}  // namespace game
