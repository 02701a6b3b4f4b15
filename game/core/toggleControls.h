#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Shows or hides the touch controls from the stored choice ("touch", 0 = hidden).
class toggleControls : public engine::MonoBehaviour {
    VANTREL_TYPE(toggleControls, engine::MonoBehaviour)

    /// Scene name of the touch-controls object.
    static constexpr const char* kTouchControlsObject = "TouchControls";

    /// The touch controller: the first behaviour on the touch-controls object.
    engine::Ref<engine::Behaviour> myController;
    engine::Ref<engine::GameObject> cfController;
    /// Scene data only; nothing draws them.
    std::vector<engine::Ref<engine::Texture2D>> Buttons;
    int touchControl = 0;
    int mobileDevice = 0;

    static void Describe(engine::TypeBuilder<toggleControls>& t);

protected:
    /// GUI depth 2 and a fully transparent GUI background.
    void OnGUI() override;

private:
    void Start() override;
};

}  // namespace game
