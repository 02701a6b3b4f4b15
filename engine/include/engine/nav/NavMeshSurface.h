#pragma once
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box of level geometry for the navigation mesh, in the object's local space. A walkable box is
/// solid ground (its top can be walked on); a box that is not walkable carves its volume out of
/// whatever surface lies inside it (holes, pits, obstacles standing on the floor).
class NavMeshSurface : public Component, public NavMeshSource {
    VANTREL_TYPE(NavMeshSurface, Component)

    /// Local-space centre of the box.
    Vector3 center = Vector3::zero();
    /// Local-space size of the box, in metres.
    Vector3 size = Vector3::one();
    /// True: solid walkable geometry. False: carves the box out of the mesh.
    bool walkable = true;

    static void Describe(TypeBuilder<NavMeshSurface>& b) {
        b.Field("center", &NavMeshSurface::center)
            .Field("size", &NavMeshSurface::size)
            .Field("walkable", &NavMeshSurface::walkable);
    }

    void CollectNavMeshGeometry(NavMeshBuildInput& input) const override;
};

}  // namespace engine
