/*
 * Hands out a private copy of the shared mesh on first access, with `own` marking the mesh that
 * needs no further copy.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshFilter::mesh() {
    Mesh* shared = sharedMesh.Alive();
    if (!shared) return nullptr;
    if (own && own == sharedMesh) return shared;
    Mesh* copy = Mesh::Create(*shared);
    copy->name = shared->name + " Instance";
    sharedMesh = Ref<Mesh>(copy);
    own = sharedMesh;
    return copy;
}

void MeshFilter::SetMesh(Mesh* m) {
    sharedMesh = Ref<Mesh>(m);
    // Counts as own, so mesh() returns m itself uncopied.
    own = sharedMesh;
}

}  // namespace engine
