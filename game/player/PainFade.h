#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// An older full-screen fade: a coloured screen texture that fades out and goes away.
class PainFade : public engine::MonoBehaviour {
    VANTREL_TYPE(PainFade, engine::MonoBehaviour)

    /// The object carrying the screen texture while a fade runs.
    engine::Ref<engine::GameObject> painFadeObj;

    /// Paints the 1×1 `fadeTexture` with `color`, shows it over the whole screen and fades its
    /// alpha from the colour's (0 to 1) down to 0 over `fadeLength` seconds, then removes it.
    void FadeIn(const engine::Color& color, const engine::Ref<engine::Texture2D>& fadeTexture,
                float fadeLength);

    static void Describe(engine::TypeBuilder<PainFade>& t) { t.Field("painFadeObj", &PainFade::painFadeObj); }

private:
    engine::Routine Fade(engine::Ref<engine::GameObject> fade, float from, float fadeLength);
};

}  // namespace game
