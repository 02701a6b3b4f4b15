#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/player/UIButton.h"

namespace game {

/// One toggle of the difficulty popup: a press-and-release button whose picture follows its toggle.
class UIDifficultyButton : public UIButton {
    VANTREL_TYPE(UIDifficultyButton, UIButton)

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Sprite> unselected, selected;

    void Select();
    void Unselect();
    void SetSpriteSelected();
    void SetSpriteUnselected();
    /// The toggle's change handler: the picture follows its state.
    void ToggleValueChange();
    bool IsSelected() const { return toggle && toggle->isOn(); }

    static void Describe(engine::TypeBuilder<UIDifficultyButton>& t) {
        t.Field("image", &UIDifficultyButton::image)
            .Field("toggle", &UIDifficultyButton::toggle)
            .Field("unselected", &UIDifficultyButton::unselected)
            .Field("selected", &UIDifficultyButton::selected)
            .Method("ToggleValueChange", &UIDifficultyButton::ToggleValueChange);
    }
};

}  // namespace game
