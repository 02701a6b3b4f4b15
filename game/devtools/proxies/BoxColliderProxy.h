#pragma once
#include "engine/physics/BoxCollider.h"
#include "game/devtools/ProxyOf.h"

namespace game {

/// A box collider's trigger flag, centre and size.
class BoxColliderProxy : public ProxyOf<BoxColliderProxy, engine::BoxCollider> {
public:
    static constexpr const char* kClassName = "BoxColliderProxy";

    bool isTrigger = false;
    engine::Vector3 center = engine::Vector3::zero();
    engine::Vector3 size = engine::Vector3::zero();

    static auto Fields() {
        return std::make_tuple(std::pair{"isTrigger", &BoxColliderProxy::isTrigger},
                               std::pair{"center", &BoxColliderProxy::center},
                               std::pair{"size", &BoxColliderProxy::size});
    }
    void Capture(engine::BoxCollider& c) {
        isTrigger = c.isTrigger();
        center = c.center();
        size = c.size();
    }
    void Paste(engine::BoxCollider& c) const {
        c.SetIsTrigger(isTrigger);
        c.SetCenter(center);
        c.SetSize(size);
    }
};

}  // namespace game
