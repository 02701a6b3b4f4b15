/*
 * Keeps a difficulty button's toggle and picture in step, whether code or the player changes the
 * toggle.
 */
#include "game/screens/UIDifficultyButton.h"

namespace game {

void UIDifficultyButton::Select() {
    if (engine::Toggle* t = toggle.Alive()) t->SetIsOn(true);
    // The picture is set directly as well, so it is right even with no toggle or change handler
    // wired.
    SetSpriteSelected();
}

void UIDifficultyButton::Unselect() {
    if (engine::Toggle* t = toggle.Alive()) t->SetIsOn(false);
    SetSpriteUnselected();
}

void UIDifficultyButton::SetSpriteSelected() {
    if (engine::Image* i = image.Alive()) i->sprite = selected;
}

void UIDifficultyButton::SetSpriteUnselected() {
    if (engine::Image* i = image.Alive()) i->sprite = unselected;
}

void UIDifficultyButton::ToggleValueChange() {
    if (IsSelected())
        SetSpriteSelected();
    else
        SetSpriteUnselected();
}

}  // namespace game
