#pragma once
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

/// Turns its object steadily about its own or the world's axes.
class RotateLevels : public engine::MonoBehaviour {
    VANTREL_TYPE(RotateLevels, engine::MonoBehaviour)

    /// Degrees per second (Euler).
    engine::Vector3 rotationSpeed;
    engine::Space space = engine::Space::Self;

    static void Describe(engine::TypeBuilder<RotateLevels>& t) {
        t.Field("rotationSpeed", &RotateLevels::rotationSpeed).Field("space", &RotateLevels::space);
    }

private:
    void Update() override;
};

}  // namespace game
