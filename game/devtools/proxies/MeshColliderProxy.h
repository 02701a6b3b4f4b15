/*
 * Carries a mesh collider's two flags, reading and writing them through the collider's accessors;
 * the mesh itself is not part of the record.
 */
#pragma once
#include "engine/physics/MeshCollider.h"
#include "game/devtools/ProxyOf.h"

namespace game {

/// A mesh collider's convex and trigger flags.
class MeshColliderProxy : public ProxyOf<MeshColliderProxy, engine::MeshCollider> {
public:
    static constexpr const char* kClassName = "MeshColliderProxy";

    bool convex = false;
    bool isTrigger = false;

    static auto Fields() {
        return std::make_tuple(std::pair{"convex", &MeshColliderProxy::convex},
                               std::pair{"isTrigger", &MeshColliderProxy::isTrigger});
    }
    void Capture(engine::MeshCollider& c) {
        convex = c.convex();
        isTrigger = c.isTrigger();
    }
    void Paste(engine::MeshCollider& c) const {
        // Convex is set first, so the collider already has its final convex setting when the
        // trigger flag arrives.
        c.SetConvex(convex);
        c.SetIsTrigger(isTrigger);
    }
};

}  // namespace game
