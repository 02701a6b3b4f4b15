#pragma once
#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/voxel/Volume.h"

namespace game {

enum class ExplodeTargets { All = 0, AllButSelf = 1, SelfOnly = 2 };

}  // namespace game

VANTREL_ENUM_NAMES(game::ExplodeTargets, {0, "All"}, {1, "AllButSelf"}, {2, "SelfOnly"})

namespace game {

/// Explodes every volume in reach of its position and sends the removed voxels off as particles.
class Exploder : public engine::MonoBehaviour {
    VANTREL_TYPE(Exploder, engine::MonoBehaviour)

    /// Not read by any operation.
    std::string Tag = "TessarakVolume";
    /// World units.
    float ExplosionRadius = 2.0f;
    /// Particle speed per unit of distance from the exploder.
    float ParticleVelocity = 2.0f;
    ExplodeTargets ExplodeTarget = ExplodeTargets::All;
    ExplodeValueFilterOperation ValueFilterOperation = ExplodeValueFilterOperation::GreaterThanOrEqualTo;
    int ValueFilter = 0;

    static void Describe(engine::TypeBuilder<Exploder>& t);

    void Explode() { Explode(engine::Vector3::zero()); }
    void Explode(const engine::Vector3& additionalVelocity);
};

}  // namespace game
