/*
 * Adds a component's local box, placed by its transform, to the build as either walkable triangles
 * or a carve volume.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/scene/Transform.h"

namespace engine {

void NavMeshSurface::CollectNavMeshGeometry(NavMeshBuildInput& input) const {
    const Transform* t = transform();
    if (!t) return;
    Matrix4x4 m = t->localToWorldMatrix();
    if (walkable)
        input.AddBox(m, center, size);
    else
        input.AddCarveBox(m, center, size);
}

}  // namespace engine
