#pragma once
#include "engine/render/MeshFilter.h"
#include "game/devtools/ProxyOf.h"

namespace game {

/// The mesh a filter draws: the mesh object itself, not a stored asset. The capture takes the mesh
/// the filter holds now without making it a copy of its own; the paste hands it over as the
/// filter's own mesh. Never made by capture: mesh filters are recorded by name only.
class MeshFilterProxy : public ProxyOf<MeshFilterProxy, engine::MeshFilter> {
public:
    static constexpr const char* kClassName = "MeshFilterProxy";

    engine::Ref<engine::Mesh> mesh;

    static auto Fields() { return std::make_tuple(std::pair{"mesh", &MeshFilterProxy::mesh}); }
    void Capture(engine::MeshFilter& c) { mesh = c.sharedMesh; }
    void Paste(engine::MeshFilter& c) const { c.SetMesh(mesh.Alive()); }
};

}  // namespace game
