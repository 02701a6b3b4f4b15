#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A bullet mark: it fades after `markDuration` seconds, and goes with its holder as soon as the
/// breakable object under it breaks.
class FadeOutDecals : public engine::MonoBehaviour {
    VANTREL_TYPE(FadeOutDecals, engine::MonoBehaviour)

    float startTime = 0.0f;
    /// Seconds before the fade.
    int markDuration = 10;
    /// The renderer of the breakable object the mark sits on, or none.
    engine::Ref<engine::Renderer> hitMesh;

    static void Describe(engine::TypeBuilder<FadeOutDecals>& t) {
        t.Field("markDuration", &FadeOutDecals::markDuration).Field("hitMesh", &FadeOutDecals::hitMesh);
    }

private:
    void Start() override;
    void Update() override;
};

}  // namespace game
