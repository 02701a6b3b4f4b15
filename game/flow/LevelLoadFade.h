#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/ILevelFade.h"

namespace engine {
class GUITexture;
class Texture2D;
}  // namespace engine

namespace game {

/// The restart fade on a template the player copies: a one-colour screen texture that fades in
/// or out; a fade-out ends in a reload of the active scene.
class LevelLoadFade : public engine::MonoBehaviour, public ILevelFade {
    VANTREL_TYPE(LevelLoadFade, engine::MonoBehaviour)

    /// The object the fade draws on (the copied object itself; its own object when unset).
    engine::Ref<engine::GameObject> LevelLoadFadeobj;

    void FadeAndLoadLevel(engine::Color color, float fadeLength, bool fadeIn) override;

    static void Describe(engine::TypeBuilder<LevelLoadFade>& t) {
        t.Field("LevelLoadFadeobj", &LevelLoadFade::LevelLoadFadeobj);
    }

private:
    engine::Routine DoFadeIn(float fadeLength);
    engine::Routine DoFadeOut(float fadeLength);
    void ApplyAlpha(float alpha);
    void Release();

    engine::Ref<engine::GUITexture> element;
    engine::Ref<engine::Texture2D> texture;
};

}  // namespace game
