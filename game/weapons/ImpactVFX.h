#pragma once
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Removes a finished particle effect: once its particle system is no longer alive.
class ImpactVFX : public engine::MonoBehaviour {
    VANTREL_TYPE(ImpactVFX, engine::MonoBehaviour)

    static void Describe(engine::TypeBuilder<ImpactVFX>&) {}

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::ParticleSystem> ps;
};

}  // namespace game
