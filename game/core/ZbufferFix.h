#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Turns depth writes on for the thirteenth material of its object's renderer.
class ZbufferFix : public engine::MonoBehaviour {
    VANTREL_TYPE(ZbufferFix, engine::MonoBehaviour)

    static constexpr size_t kMaterialSlot = 12;

    engine::Ref<engine::Renderer> _renderer;
    /// The renderer's own copy of that material.
    engine::Ref<engine::Material> _mat;

private:
    void Start() override;
};

}  // namespace game
