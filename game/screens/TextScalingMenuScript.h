#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// Kept so the menu scenes that carry it still load; it does nothing.
class TextScalingMenuScript : public engine::MonoBehaviour {
    VANTREL_TYPE(TextScalingMenuScript, engine::MonoBehaviour)

    engine::Ref<engine::Text> m_VideoGameTrailerText;

    static void Describe(engine::TypeBuilder<TextScalingMenuScript>& t) {
        t.Field("m_VideoGameTrailerText", &TextScalingMenuScript::m_VideoGameTrailerText);
    }
};

}  // namespace game
