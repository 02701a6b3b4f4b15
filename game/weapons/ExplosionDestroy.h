#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Switches an explosion effect off a while after each time it is shown.
class ExplosionDestroy : public engine::MonoBehaviour {
    VANTREL_TYPE(ExplosionDestroy, engine::MonoBehaviour)

    /// Seconds (scaled) the effect stays on.
    float secondsToDestroy = 0.0f;

    engine::Routine DestroyExplosion();

    static void Describe(engine::TypeBuilder<ExplosionDestroy>& t) {
        t.Field("secondsToDestroy", &ExplosionDestroy::secondsToDestroy)
            .Method("DestroyExplosion", &ExplosionDestroy::DestroyExplosion);
    }

private:
    void OnEnable() override;
    void Start() override;
};

}  // namespace game
