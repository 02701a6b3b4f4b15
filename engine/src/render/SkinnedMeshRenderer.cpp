/*
 * Takes its bounds from the shared mesh and can copy that mesh's channels, submeshes and bounds
 * into another mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

Bounds SkinnedMeshRenderer::localBounds() const {
    Mesh* m = sharedMesh.Alive();
    // Without a live mesh this is a default Bounds.
    return m ? m->bounds() : Bounds();
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!sharedMesh) return Renderer::bounds();
    return WorldBounds(localBounds());
}

void SkinnedMeshRenderer::BakeMesh(Mesh& target) const {
    Mesh* m = sharedMesh.Alive();
    if (!m) {
        Log::Error("SkinnedMeshRenderer.BakeMesh: no mesh on " + gameObject()->name, this);
        return;
    }
    target.Clear();
    target.SetIndexFormat(m->indexFormat());
    target.SetVertices(m->vertices());
    target.SetNormals(m->normals());
    target.SetTangents(m->tangents());
    target.SetColors(m->colors());
    for (int c = 0; c < 4; ++c) target.SetUVs(c, m->GetUVs(c));
    // Set before the loop, which fills the submeshes by index and carries over the topology of
    // each.
    target.SetSubMeshCount(m->subMeshCount());
    for (int s = 0; s < m->subMeshCount(); ++s)
        target.SetIndices(m->GetTriangles(s), m->GetTopology(s), s, false);
    // Copied from the source mesh last, once the geometry is in place.
    target.SetBounds(m->bounds());
}

}  // namespace engine
