#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Follows a target at a height offset and bobs while the engine's movement axes are pushed. The
/// bob advances per frame, not per second.
class PositionAndHeadBobbing : public engine::MonoBehaviour {
    VANTREL_TYPE(PositionAndHeadBobbing, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> target;
    engine::Vector3 playerHeight;
    bool canHeadbob = false;
    float timer = 0.0f;
    float bobbingSpeed = 0.6f;
    float bobbingAmount = 0.2f;

    static void Describe(engine::TypeBuilder<PositionAndHeadBobbing>& t) {
        t.Field("target", &PositionAndHeadBobbing::target)
            .Field("playerHeight", &PositionAndHeadBobbing::playerHeight)
            .Field("canHeadbob", &PositionAndHeadBobbing::canHeadbob)
            .Field("bobbingSpeed", &PositionAndHeadBobbing::bobbingSpeed)
            .Field("bobbingAmount", &PositionAndHeadBobbing::bobbingAmount);
    }

private:
    void Update() override;
};

}  // namespace game
