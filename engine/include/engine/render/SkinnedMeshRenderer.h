#pragma once
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine {

enum class SkinQuality { Auto = 0, Bone1 = 1, Bone2 = 2, Bone4 = 4 };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::SkinQuality, {0, "Auto"}, {1, "Bone1"}, {2, "Bone2"}, {4, "Bone4"})

namespace engine {

/// Draws a mesh deformed by bones. Headless the bones are only held.
class SkinnedMeshRenderer : public Renderer {
    VANTREL_TYPE(SkinnedMeshRenderer, Renderer)

    Ref<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    SkinQuality quality = SkinQuality::Auto;
    bool updateWhenOffscreen = false;

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& t) {
        t.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
            .Field("bones", &SkinnedMeshRenderer::bones)
            .Field("rootBone", &SkinnedMeshRenderer::rootBone)
            .Field("quality", &SkinnedMeshRenderer::quality)
            .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
    }

    /// The mesh's own bounds (in the root bone's or this object's space).
    Bounds localBounds() const;
    Bounds bounds() const override;
    /// Copies the current (undeformed, headless) mesh into `target`.
    void BakeMesh(Mesh& target) const;
};

}  // namespace engine
