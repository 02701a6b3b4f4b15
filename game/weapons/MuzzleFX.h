#pragma once
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Jitters a muzzle-flash sprite: a random size and a random turn about its forward axis every
/// frame while time runs.
class MuzzleFX : public engine::MonoBehaviour {
    VANTREL_TYPE(MuzzleFX, engine::MonoBehaviour)

    /// The scale factor is drawn in [scaleParam, 3 × scaleParam].
    float scaleParam = 0.5f;
    engine::Vector3 scaleVector = engine::Vector3(1, 1, 1);
    /// The roll is drawn in [0, rotationSpeed × 90] degrees.
    float rotationSpeed = 0.5f;

    static void Describe(engine::TypeBuilder<MuzzleFX>& t) {
        t.Field("scaleParam", &MuzzleFX::scaleParam)
            .Field("scaleVector", &MuzzleFX::scaleVector)
            .Field("rotationSpeed", &MuzzleFX::rotationSpeed);
    }

private:
    void Update() override;
};

}  // namespace game
