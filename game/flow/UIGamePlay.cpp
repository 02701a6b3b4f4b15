/*
 * Connects the weapon-switch buttons to PlayerWeapons and hands HUD widgets to gameplay code.
 * Enabling subscribes to the two buttons and remembers both the button and the handler id;
 * disabling removes just those subscriptions. PlayerWeapons is looked up at each press, so a press
 * without one does nothing.
 */
#include "game/flow/UIGamePlay.h"

#include "game/core/Locator.h"
#include "game/weapons/PlayerWeapons.h"

namespace game {

void UIGamePlay::OnEnable() {
    if (UIButton* next = nextButton.Alive()) {
        // Kept apart from nextButton because that field can be reassigned while this component is
        // enabled.
        boundNext = next;
        nextHandler = next->up.Add([this] { SwitchNextWeapon(); }, this);
    }
    if (UIButton* prev = prevButton.Alive()) {
        boundPrev = prev;
        prevHandler = prev->up.Add([this] { SwitchPreviousWeapon(); }, this);
    }
}

void UIGamePlay::OnDisable() {
    // Exactly the subscriptions made when enabled, even if the fields changed since.
    if (UIButton* next = boundNext.Alive()) next->up.Remove(nextHandler);
    if (UIButton* prev = boundPrev.Alive()) prev->up.Remove(prevHandler);
    // Cleared so that an enable that finds no button leaves nothing stale to remove at the next
    // disable.
    boundNext = nullptr;
    boundPrev = nullptr;
}

void UIGamePlay::SwitchNextWeapon() {
    if (PlayerWeapons* weapons = Locator::Get<PlayerWeapons>()) weapons->SwitchToNext();
}

void UIGamePlay::SwitchPreviousWeapon() {
    if (PlayerWeapons* weapons = Locator::Get<PlayerWeapons>()) weapons->SwitchToPrevious();
}

// Entries whose object is gone are skipped; the rest get the same state.
void UIGamePlay::ActiveAllPopups(bool value) {
    for (auto& object : popup)
        if (engine::GameObject* o = object.Alive()) o->SetActive(value);
}

// The field holds the Image, while the interface hands out its object, so callers can switch the
// whole widget.
engine::GameObject* UIGamePlay::Crosshairs() {
    engine::Image* image = crosshairs();
    return image ? image->gameObject() : nullptr;
}

engine::GameObject* UIGamePlay::TapLabel() {
    engine::Text* label = tapLabel();
    return label ? label->gameObject() : nullptr;
}

void UIGamePlay::Describe(engine::TypeBuilder<UIGamePlay>& t) {
    t.Field("crosshairsHit", &UIGamePlay::crosshairsHit)
        .Field("runButton", &UIGamePlay::runButton)
        .Field("staminaButton", &UIGamePlay::staminaButton)
        .Field("jumputton", &UIGamePlay::jumputton)
        .Field("zoomButton1", &UIGamePlay::zoomButton1)
        .Field("zoomButton2", &UIGamePlay::zoomButton2)
        .Field("weaponswap1", &UIGamePlay::weaponswap1)
        .Field("weaponswap2", &UIGamePlay::weaponswap2)
        .Field("prevButton", &UIGamePlay::prevButton)
        .Field("nextButton", &UIGamePlay::nextButton)
        .Field("popup", &UIGamePlay::popup)
        .Field("_normal", &UIGamePlay::_normal)
        .Field("_controls", &UIGamePlay::_controls)
        .Method("SwitchNextWeapon", &UIGamePlay::SwitchNextWeapon)
        .Method("SwitchPreviousWeapon", &UIGamePlay::SwitchPreviousWeapon);
}

}  // namespace game
