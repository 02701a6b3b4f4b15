#pragma once
#include "engine/render/Renderer.h"

namespace engine {

/// Draws the mesh of the object's MeshFilter.
class MeshRenderer : public Renderer {
    VANTREL_TYPE(MeshRenderer, Renderer)

    /// Bounds of the filter's mesh in world space.
    Bounds bounds() const override;
};

}  // namespace engine
