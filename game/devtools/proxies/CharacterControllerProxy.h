#pragma once
#include "engine/physics/CharacterController.h"
#include "game/devtools/ProxyOf.h"

namespace game {

/// A character controller's slope limit, shape and step height.
class CharacterControllerProxy : public ProxyOf<CharacterControllerProxy, engine::CharacterController> {
public:
    static constexpr const char* kClassName = "CharacterControllerProxy";

    float slopeLimit = 0.0f;
    engine::Vector3 center = engine::Vector3::zero();
    float radius = 0.0f;
    float height = 0.0f;
    float stepOffset = 0.0f;

    static auto Fields() {
        return std::make_tuple(std::pair{"slopeLimit", &CharacterControllerProxy::slopeLimit},
                               std::pair{"center", &CharacterControllerProxy::center},
                               std::pair{"radius", &CharacterControllerProxy::radius},
                               std::pair{"height", &CharacterControllerProxy::height},
                               std::pair{"stepOffset", &CharacterControllerProxy::stepOffset});
    }
    void Capture(engine::CharacterController& c) {
        slopeLimit = c.slopeLimit();
        center = c.center();
        radius = c.radius();
        height = c.height();
        stepOffset = c.stepOffset();
    }
    void Paste(engine::CharacterController& c) const {
        c.SetSlopeLimit(slopeLimit);
        c.SetCenter(center);
        c.SetRadius(radius);
        c.SetHeight(height);
        c.SetStepOffset(stepOffset);
    }
};

}  // namespace game
