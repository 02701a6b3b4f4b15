#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// The mesh a mesh renderer draws. `mesh()` gives this filter its own copy of the shared mesh on
/// first use (so editing it leaves the asset alone); a mesh assigned with SetMesh is taken as the
/// filter's own.
class MeshFilter : public Component {
    VANTREL_TYPE(MeshFilter, Component)

    Ref<Mesh> sharedMesh;

    static void Describe(TypeBuilder<MeshFilter>& t) { t.Field("sharedMesh", &MeshFilter::sharedMesh); }

    /// nullptr when there is no shared mesh to copy.
    Mesh* mesh();
    /// nullptr detaches.
    void SetMesh(Mesh* m);
    void SetSharedMesh(Mesh* m) { sharedMesh = Ref<Mesh>(m); }

private:
    Ref<Mesh> own;
};

}  // namespace engine
