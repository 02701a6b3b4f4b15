#pragma once
#include "engine/physics/CapsuleCollider.h"
#include "game/devtools/ProxyOf.h"

namespace game {

/// A capsule collider's trigger flag, centre, size and axis (0, 1 or 2).
class CapsuleColliderProxy : public ProxyOf<CapsuleColliderProxy, engine::CapsuleCollider> {
public:
    static constexpr const char* kClassName = "CapsuleColliderProxy";

    bool isTrigger = false;
    engine::Vector3 center = engine::Vector3::zero();
    float radius = 0.0f;
    float height = 0.0f;
    int direction = 0;

    static auto Fields() {
        return std::make_tuple(std::pair{"isTrigger", &CapsuleColliderProxy::isTrigger},
                               std::pair{"center", &CapsuleColliderProxy::center},
                               std::pair{"radius", &CapsuleColliderProxy::radius},
                               std::pair{"height", &CapsuleColliderProxy::height},
                               std::pair{"direction", &CapsuleColliderProxy::direction});
    }
    void Capture(engine::CapsuleCollider& c) {
        isTrigger = c.isTrigger();
        center = c.center();
        radius = c.radius();
        height = c.height();
        direction = c.direction();
    }
    void Paste(engine::CapsuleCollider& c) const {
        c.SetIsTrigger(isTrigger);
        c.SetCenter(center);
        c.SetRadius(radius);
        c.SetHeight(height);
        c.SetDirection(direction);
    }
};

}  // namespace game
