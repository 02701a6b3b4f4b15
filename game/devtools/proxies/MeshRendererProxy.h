#pragma once
#include "engine/render/MeshRenderer.h"
#include "game/devtools/ProxyOf.h"

namespace game {

/// A mesh renderer's shadow and light-probe switches. The capture never makes one: mesh
/// renderers are recorded by name only.
class MeshRendererProxy : public ProxyOf<MeshRendererProxy, engine::MeshRenderer> {
public:
    static constexpr const char* kClassName = "MeshRendererProxy";

    bool receiveShadows = false;
    bool useLightProbes = false;

    static auto Fields() {
        return std::make_tuple(std::pair{"receiveShadows", &MeshRendererProxy::receiveShadows},
                               std::pair{"useLightProbes", &MeshRendererProxy::useLightProbes});
    }
    void Capture(engine::MeshRenderer& c) {
        receiveShadows = c.receiveShadows;
        useLightProbes = c.useLightProbes();
    }
    void Paste(engine::MeshRenderer& c) const {
        c.receiveShadows = receiveShadows;
        c.SetUseLightProbes(useLightProbes);
    }
};

}  // namespace game
