#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

/// Eases the camera toward the scene object "CamPos" every physics step.
class ThirdPersonCamera : public engine::MonoBehaviour {
    VANTREL_TYPE(ThirdPersonCamera, engine::MonoBehaviour)

    /// Interpolation factor per second.
    float smooth = 3.0f;
    /// The followed transform.
    engine::Ref<engine::Transform> pos;

    static void Describe(engine::TypeBuilder<ThirdPersonCamera>& t) {
        t.Field("smooth", &ThirdPersonCamera::smooth).Field("pos", &ThirdPersonCamera::pos);
    }

private:
    void Start() override;
    void FixedUpdate() override;
    bool reportedMissing = false;
};

}  // namespace game
