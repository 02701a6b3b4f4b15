/*
 * Carries a sphere collider's trigger flag, centre and radius as plain values, read through its
 * getters and written through its setters.
 */
#pragma once
#include "engine/physics/SphereCollider.h"
#include "game/devtools/ProxyOf.h"

namespace game {

/// A sphere collider's trigger flag, centre and radius.
class SphereColliderProxy : public ProxyOf<SphereColliderProxy, engine::SphereCollider> {
public:
    static constexpr const char* kClassName = "SphereColliderProxy";

    bool isTrigger = false;
    engine::Vector3 center = engine::Vector3::zero();
    // Paste writes the radius whatever it is, so a proxy that was neither captured nor filled in
    // asks for a sphere of radius 0.
    float radius = 0.0f;

    static auto Fields() {
        return std::make_tuple(std::pair{"isTrigger", &SphereColliderProxy::isTrigger},
                               std::pair{"center", &SphereColliderProxy::center},
                               std::pair{"radius", &SphereColliderProxy::radius});
    }
    void Capture(engine::SphereCollider& c) {
        isTrigger = c.isTrigger();
        center = c.center();
        radius = c.radius();
    }
    void Paste(engine::SphereCollider& c) const {
        c.SetIsTrigger(isTrigger);
        c.SetCenter(center);
        c.SetRadius(radius);
    }
};

}  // namespace game
