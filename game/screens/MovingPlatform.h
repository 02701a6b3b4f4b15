#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

/// Travels diagonally (x falls as z rises) and turns back by the z of its two ends. Speed is in
/// world units per 60th of a second.
class MovingPlatform : public engine::MonoBehaviour {
    VANTREL_TYPE(MovingPlatform, engine::MonoBehaviour)

    engine::Ref<engine::Transform> pointA, pointB;
    float speed = 1.0f;
    float direction = 1.0f;

    static void Describe(engine::TypeBuilder<MovingPlatform>& t);

private:
    void Start() override;
    engine::Routine Move();
};

}  // namespace game
