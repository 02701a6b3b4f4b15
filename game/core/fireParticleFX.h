#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// When a scene binding calls OnEnabled, switches its object off after 1 second of game time.
class fireParticleFX : public engine::MonoBehaviour {
    VANTREL_TYPE(fireParticleFX, engine::MonoBehaviour)

    /// The running "disableFX" routine.
    engine::RoutineId disableObject;

    void OnEnabled();

    static void Describe(engine::TypeBuilder<fireParticleFX>& t) {
        t.Method("OnEnabled", &fireParticleFX::OnEnabled);
    }

private:
    engine::Routine DisableFX();
};

}  // namespace game
