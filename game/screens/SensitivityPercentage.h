#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace game {

/// Labels a sensitivity slider in percent (a slider at 10 shows "100%").
class SensitivityPercentage : public engine::MonoBehaviour {
    VANTREL_TYPE(SensitivityPercentage, engine::MonoBehaviour)

    /// The label on this object; taken from it when unset.
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Slider> m_Slider;

    void Refresh();

    static void Describe(engine::TypeBuilder<SensitivityPercentage>& t) {
        t.Field("m_Text", &SensitivityPercentage::m_Text).Field("m_Slider", &SensitivityPercentage::m_Slider);
    }

private:
    void Start() override;
};

}  // namespace game
