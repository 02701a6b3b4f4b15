#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// The weapon shop's controller in "WeaponUpgrade"; registered with the locator.
class UIWeaponUpgradeScreen : public engine::MonoBehaviour {
    VANTREL_TYPE(UIWeaponUpgradeScreen, engine::MonoBehaviour)

    /// Back to "Menu" behind the overlay, with the interface root shown again.
    void Close();
    /// Run once "Menu" has loaded: shows the main menu.
    void InternalClose();

    static void Describe(engine::TypeBuilder<UIWeaponUpgradeScreen>& t) {
        t.Method("Close", &UIWeaponUpgradeScreen::Close)
            .Method("InternalClose", &UIWeaponUpgradeScreen::InternalClose);
    }

private:
    void Awake() override;
    static void ShowMenu();
};

}  // namespace game
