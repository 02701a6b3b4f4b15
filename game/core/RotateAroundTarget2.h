#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Eases its object's rotation toward the target's horizontal forward direction.
class RotateAroundTarget2 : public engine::MonoBehaviour {
    VANTREL_TYPE(RotateAroundTarget2, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> target;
    /// Interpolation factor per second.
    float rotSpeed = 1.0f;
    bool canRotate = false;

    static void Describe(engine::TypeBuilder<RotateAroundTarget2>& t) {
        t.Field("target", &RotateAroundTarget2::target)
            .Field("rotSpeed", &RotateAroundTarget2::rotSpeed)
            .Field("canRotate", &RotateAroundTarget2::canRotate);
    }

private:
    void Update() override;
    bool reportedMissing = false;
};

}  // namespace game
