#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// A tutorial hint whose texts and images fade away.
class TextOrImageFader : public engine::MonoBehaviour {
    VANTREL_TYPE(TextOrImageFader, engine::MonoBehaviour)

    /// Alpha per second.
    float FadeSpeed = 0.0f;
    std::vector<engine::Ref<engine::Text>> m_Texts;
    std::vector<engine::Ref<engine::Image>> m_Images;
    /// Set once a fade has started (and stays set after it ends).
    bool bFadingOut = false;

    /// Starts the fade; its first step runs at once. At alpha 0 the fader's own object hides.
    void FadeOut();

    static void Describe(engine::TypeBuilder<TextOrImageFader>& t);

private:
    engine::Routine Fade();
};

}  // namespace game
