#include "game/screens/UIWeaponUpgradeScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"
#include "game/flow/UIManager.h"
#include "game/screens/UIMenu.h"

namespace game {

void UIWeaponUpgradeScreen::Awake() { Locator::Add(this, false); }

void UIWeaponUpgradeScreen::Close() {
    if (UIManager* ui = Locator::Get<UIManager>())
        ui->gameObject()->SetActive(true);
    else
        engine::Log::Error("UIWeaponUpgradeScreen.Close: no interface root to show again", this);
    // The shop's scene is gone when the overlay finishes, so the action must not need this screen.
    UIManager::LoadScene("Menu", &UIWeaponUpgradeScreen::ShowMenu);
}

void UIWeaponUpgradeScreen::InternalClose() { ShowMenu(); }

void UIWeaponUpgradeScreen::ShowMenu() {
    if (UIMenu* menu = Locator::Get<UIMenu>())
        menu->gameObject()->SetActive(true);
    else
        engine::Log::Error("UIWeaponUpgradeScreen: no main menu to show");
}

}  // namespace game
