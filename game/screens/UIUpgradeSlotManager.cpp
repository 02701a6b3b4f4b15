/*
 * Points a single buy button at the first visible slot that is not owned. CheckUnlockedSlots
 * either hides the button or passes that slot on, and SetBuyUpgradeButton copies the slot's texts
 * and replaces the tap action. The texts are copied at that moment, so a slot needs its title and
 * cost before the check runs.
 */
#include "game/screens/UIUpgradeSlotManager.h"

#include "engine/core/Log.h"
#include "game/core/Finder.h"
#include "game/screens/UIWeapon.h"
#include "game/screens/UIWeaponUpgradeScreen.h"

namespace game {

void UIUpgradeSlotManager::ShowButton(bool value) {
    if (UIButton* b = buyUpgradeButton.Alive())
        b->gameObject()->SetActive(value);
    else
        engine::Log::Error("UIUpgradeSlotManager: no buy-upgrade button", this);
}

void UIUpgradeSlotManager::CheckUnlockedSlots(UIWeapon* weapon, WeaponStats* stats) {
    if (!weapon || !weapon->Unlocked()) {
        ShowButton(false);
        return;
    }
    // With shown slots owned, not owned, not owned, the second is offered and the third is not
    // looked at.
    for (const auto& ref : slots) {
        UIUpgradeSlot* slot = ref.Alive();
        // A hidden slot stands for a level the weapon does not have.
        if (slot && slot->gameObject()->activeSelf() && !slot->Unlocked()) {
            SetBuyUpgradeButton(*slot, stats);
            return;
        }
    }
    ShowButton(false);
}

void UIUpgradeSlotManager::SetBuyUpgradeButton(UIUpgradeSlot& slot, WeaponStats*) {
    if (!wuScreen) wuScreen = Finder::Get<UIWeaponUpgradeScreen>();
    ShowButton(true);
    if (engine::Text* t = buyUpgradeButtonText.Alive()) t->text = "Buy " + slot.TitleLabel();
    if (engine::Text* t = buyUpgradeButtonCostText.Alive()) t->text = slot.CostLabel();
    if (engine::Image* i = blockIcon.Alive()) i->SetEnabled(true);
    UIButton* b = buyUpgradeButton.Alive();
    if (!b) return;
    // Earlier actions are dropped first; otherwise one tap would also run those added for levels
    // offered before.
    b->ClearOnUp();
    engine::Ref<UIWeaponUpgradeScreen> screen = wuScreen;
    WeaponUpgradeID level = slot._type;
    // Captures the level by value, not the slot, and checks the screen again at the tap, when it
    // may be gone.
    b->AddOnUp(
        [screen, level] {
            if (UIWeaponUpgradeScreen* s = screen.Alive()) s->ToggleUpgrade(level, true);
        },
        this);
}

void UIUpgradeSlotManager::Describe(engine::TypeBuilder<UIUpgradeSlotManager>& t) {
    t.Field("slots", &UIUpgradeSlotManager::slots)
        .Field("buyUpgradeButtonText", &UIUpgradeSlotManager::buyUpgradeButtonText)
        .Field("buyUpgradeButtonCostText", &UIUpgradeSlotManager::buyUpgradeButtonCostText)
        .Field("blockIcon", &UIUpgradeSlotManager::blockIcon)
        .Field("buyUpgradeButton", &UIUpgradeSlotManager::buyUpgradeButton)
        .Field("wuScreen", &UIUpgradeSlotManager::wuScreen);
}

}  // namespace game
