#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Kept so the scenes that carry it still load; it does nothing.
class StaminaCanvasFix : public engine::MonoBehaviour {
    VANTREL_TYPE(StaminaCanvasFix, engine::MonoBehaviour)

    /// The stamina bar's renderer.
    engine::Ref<engine::Component> m_CanvasRender;

    static void Describe(engine::TypeBuilder<StaminaCanvasFix>& t) {
        t.Field("m_CanvasRender", &StaminaCanvasFix::m_CanvasRender);
    }
};

}  // namespace game
