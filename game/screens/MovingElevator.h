#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

/// Travels up and down between a lower end and its starting height, first moving up. Speed is in
/// world units per 60th of a second.
class MovingElevator : public engine::MonoBehaviour {
    VANTREL_TYPE(MovingElevator, engine::MonoBehaviour)

    /// The lower end.
    engine::Ref<engine::Transform> pointB;
    /// Its own world position at the first frame.
    engine::Vector3 pointA;
    float speed = 1.0f;
    float direction = 1.0f;

    static void Describe(engine::TypeBuilder<MovingElevator>& t);

private:
    void Start() override;
    engine::Routine Move();
};

}  // namespace game
