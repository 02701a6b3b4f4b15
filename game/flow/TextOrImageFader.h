#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A tutorial hint whose texts and images fade away.
class TextOrImageFader : public engine::MonoBehaviour {
    VANTREL_TYPE(TextOrImageFader, engine::MonoBehaviour)

    /// Alpha per second.
    float FadeSpeed = 0.0f;
    bool bFadingOut = false;

    static void Describe(engine::TypeBuilder<TextOrImageFader>& t) {
        t.Field("FadeSpeed", &TextOrImageFader::FadeSpeed);
    }
};

}  // namespace game
