/*
 * Takes world bounds from the mesh of the MeshFilter beside it, or from the base class without a
 * live one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    auto* filter = GetComponent<MeshFilter>();
    Mesh* m = filter ? filter->sharedMesh.Alive() : nullptr;
    if (!m) return Renderer::bounds();
    return WorldBounds(m->bounds());
}

}  // namespace engine
