#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Selectable.h"

namespace game {

class InputControl;

/// The zoom button of the HUD: each click toggles the aim intent.
class UIZoomButton : public engine::MonoBehaviour {
    VANTREL_TYPE(UIZoomButton, engine::MonoBehaviour)

    engine::Ref<engine::Button> ZoomButton;
    engine::Ref<InputControl> inputControl;

    void ZoomAction();

    static void Describe(engine::TypeBuilder<UIZoomButton>& t);

private:
    void Start() override;
};

}  // namespace game
