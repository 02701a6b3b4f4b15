#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Spins its object about its own axes, in degrees per second.
class KunaiRotation : public engine::MonoBehaviour {
    VANTREL_TYPE(KunaiRotation, engine::MonoBehaviour)

    float xSpeed = 0.0f, ySpeed = 0.0f, zSpeed = 0.0f;

    static void Describe(engine::TypeBuilder<KunaiRotation>& t) {
        t.Field("xSpeed", &KunaiRotation::xSpeed)
            .Field("ySpeed", &KunaiRotation::ySpeed)
            .Field("zSpeed", &KunaiRotation::zSpeed);
    }

private:
    void Update() override;
};

}  // namespace game
