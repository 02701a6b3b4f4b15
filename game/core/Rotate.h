#pragma once
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Turns its object about the vertical Euler axis at 100 degrees per second of game time.
class Rotate : public engine::MonoBehaviour {
    VANTREL_TYPE(Rotate, engine::MonoBehaviour)

    /// Euler angles in degrees.
    engine::Vector3 angle;

    static void Describe(engine::TypeBuilder<Rotate>& t) { t.Field("angle", &Rotate::angle); }

private:
    void Start() override;
    void Update() override;
};

}  // namespace game
