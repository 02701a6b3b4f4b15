#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Selectable.h"

namespace game {

/// The stamina bar's holder; the last one created is the instance.
class FPSUI : public engine::MonoBehaviour {
    VANTREL_TYPE(FPSUI, engine::MonoBehaviour)

    static inline engine::Ref<FPSUI> instance;
    engine::Ref<engine::Slider> StaminaBar;

    /// The bar shows `Current` out of `Max`; a `Max` of 0 leaves it as it is.
    void SetStamina(float Current, float Max);

    static void Describe(engine::TypeBuilder<FPSUI>& t) { t.Field("StaminaBar", &FPSUI::StaminaBar); }

private:
    void Awake() override { instance = engine::Ref<FPSUI>(this); }
};

}  // namespace game
