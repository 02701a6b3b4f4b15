#include "game/core/ZbufferFix.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

void ZbufferFix::Start() {
    _renderer = GetComponentDerived<engine::Renderer>();
    if (!_renderer) {
        engine::Log::Error("ZbufferFix: no renderer on this object", this);
        return;
    }
    // The slot count comes from the model; a scene may put the fix on the wrong one.
    if (_renderer->sharedMaterials.size() <= kMaterialSlot) {
        engine::Log::Error(
            engine::Fmt::Format("ZbufferFix: the renderer has {0} materials, the fix needs {1}",
                                static_cast<int>(_renderer->sharedMaterials.size()),
                                static_cast<int>(kMaterialSlot + 1)),
            this);
        return;
    }
    _mat = _renderer->materials()[kMaterialSlot];
    if (_mat) _mat->SetInt("_ZWrite", 1);
}

}  // namespace game
