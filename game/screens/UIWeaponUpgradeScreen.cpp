/*
 * Connects the shop's buttons, carousel and upgrade slots when enabled and disconnects them when
 * disabled. The selection is asked of the carousel each time and the balance of BlockCurrency, so
 * the screen's displays are refreshed from those two sources after a change. The ad buttons lead
 * to the popup, which calls Redraw here when it closes and when an ad pays out. Closing loads the
 * menu scene with an action that does not use this object.
 */
#include "game/screens/UIWeaponUpgradeScreen.h"


#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "game/core/Finder.h"
#include "game/core/Locator.h"
#include "game/flow/UIManager.h"
#include "game/screens/UIMenu.h"
#include "game/screens/UIUpgradeSlot.h"
#include "game/screens/UIUpgradeSlotManager.h"
#include "game/screens/UIWeapon.h"
#include "game/screens/UIWeaponUpgradePopup.h"
#include "game/screens/WeaponWorldSpacePage.h"
#include "game/weapons/BlockCurrency.h"

namespace game {

void UIWeaponUpgradeScreen::Awake() { Locator::Add(this, false); }

// Stores the button with its handler id, which OnDisable needs to undo the link. A missing button
// adds no entry.
void UIWeaponUpgradeScreen::Bind(const engine::Ref<UIButton>& button, void (UIWeaponUpgradeScreen::*action)()) {
    if (UIButton* b = button.Alive()) bindings.push_back({button, b->up.Add([this, action] { (this->*action)(); }, this)});
}

void UIWeaponUpgradeScreen::OnEnable() {
    engine::Analytics::CustomEvent("EnterWeaponUpgradeSystem");
    UpdateBlockCurrencyText();
    Bind(buyWeaponButton, &UIWeaponUpgradeScreen::BuyWeapon);
    if (WeaponWorldSpacePage* carousel = page.Alive()) {
        // Remembers the carousel that was actually joined, so that OnDisable leaves that one even
        // if page has been changed since.
        pageBound = carousel;
        pageBinding = carousel->onWeaponSelected.Add([this](UIWeapon* w) { OnWeaponSelected(w); }, this);
    } else {
        logOnce.Error("UIWeaponUpgradeScreen: no weapon carousel", this);
    }
    for (const auto& ref : toggleUpgrade)
        if (UIUpgradeSlot* slot = ref.Alive())
            slotBindings.push_back({ref, slot->onToggle.Add([this](WeaponUpgradeID id, bool on) { ToggleUpgrade(id, on); }, this)});
    Bind(closeButton, &UIWeaponUpgradeScreen::Close);
    Bind(freeCubesButton, &UIWeaponUpgradeScreen::FreeCubesAd);
    Bind(plusButton, &UIWeaponUpgradeScreen::PlusButtonAd);
    Bind(magicButton, &UIWeaponUpgradeScreen::AddCubes);
    // The order must match statsSlider: bar 0 is damage, 1 fire rate, 2 range.
    const float tops[] = {static_cast<float>(maxValues.damage), maxValues.fireRate, maxValues.range};
    if (statsSlider.size() < 3) logOnce.Error("UIWeaponUpgradeScreen: three stat bars expected", this);
    // With fewer than three bars, those present still get their maximum. A fourth bar is left
    // alone, which keeps the index inside tops.
    for (size_t i = 0; i < statsSlider.size() && i < 3; ++i)
        if (engine::Slider* bar = statsSlider[i].Alive()) bar->maxValue = tops[i];
    UpdateFreeCubesButton();
}

void UIWeaponUpgradeScreen::OnDisable() {
    for (Binding& b : bindings)
        if (UIButton* button = b.button.Alive()) button->up.Remove(b.id);
    // Emptied so that the next OnEnable starts afresh and old ids are not removed a second time.
    bindings.clear();
    for (SlotBinding& b : slotBindings)
        if (UIUpgradeSlot* slot = b.slot.Alive()) slot->onToggle.Remove(b.id);
    slotBindings.clear();
    if (WeaponWorldSpacePage* carousel = pageBound.Alive()) carousel->onWeaponSelected.Remove(pageBinding);
    // Reset because the next OnEnable may find no carousel and would leave the old link recorded.
    pageBound = nullptr;
}

// Gives nullptr without a carousel too, so callers must test the result.
UIWeapon* UIWeaponUpgradeScreen::Selected() const {
    WeaponWorldSpacePage* carousel = page.Alive();
    return carousel ? carousel->Selected() : nullptr;
}

void UIWeaponUpgradeScreen::ShowObject(engine::Component* c, bool value) {
    if (c) c->gameObject()->SetActive(value);
}

// "AssaultRifle" becomes "Assault Rifle", while "MK2Rifle" stays as it is, because the character
// before the R is a digit and not a lower-case letter.
std::string UIWeaponUpgradeScreen::DisplayName(const std::string& name) {
    // As replacing "([a-z])([A-Z])" by "$1 $2" everywhere (ASCII letters only).
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        out += name[i];
        // The length test comes first so that the look at the next character stays inside the
        // name.
        if (i + 1 < name.size() && name[i] >= 'a' && name[i] <= 'z' && name[i + 1] >= 'A' && name[i + 1] <= 'Z')
            out += ' ';
    }
    return out;
}

void UIWeaponUpgradeScreen::UpdateBlockCurrencyText() {
    if (engine::Text* t = UICurrency.Alive()) t->text = std::to_string(BlockCurrency::Balance());
}

void UIWeaponUpgradeScreen::UpdateFreeCubesButton() {
    UIWeapon* selected = Selected();
    WeaponStats* stats = selected ? selected->stats() : nullptr;
    // The test of stats comes first because it is null when nothing is selected, and the rest then
    // goes unread. For an unowned weapon costing 500, a balance of 499 shows the button and 500
    // hides it.
    bool show = stats && !selected->Unlocked() && BlockCurrency::Balance() < stats->cost;
    ShowObject(freeCubesButton.Alive(), show);
}

// Works without a selection as well: the balance is still written, and UpdateSelectedWeapon is
// given nullptr.
void UIWeaponUpgradeScreen::Redraw() {
    UpdateBlockCurrencyText();
    UpdateSelectedWeapon(Selected());
}

void UIWeaponUpgradeScreen::OpenPopup() {
    if (auto* popup = Finder::Get<UIWeaponUpgradePopup>()) popup->gameObject()->SetActive(true);
    // Hidden even if no popup was found; UpdateFreeCubesButton can bring it back when the balance
    // is still short.
    ShowObject(freeCubesButton.Alive(), false);
}

void UIWeaponUpgradeScreen::AddCubes() {
    // The balance changes before the refreshes below because they read it. From 450 cubes and a
    // price of 500, the new balance of 550 makes the free-cubes button go away.
    BlockCurrency::Add(100);
    engine::Prefs::Save();
    UpdateBlockCurrencyText();
    UpdateFreeCubesButton();
    UpdateSelectedWeapon(Selected());
}

void UIWeaponUpgradeScreen::RemoveCubes() { AddCubes(); }

void UIWeaponUpgradeScreen::FreeCubesAd() { ShowAd(); }

void UIWeaponUpgradeScreen::PlusButtonAd() { ShowAd(); }

// Starts no ad itself; the popup's own ShowAd asks for one.
void UIWeaponUpgradeScreen::ShowAd() { OpenPopup(); }

void UIWeaponUpgradeScreen::AnalyticsFreeCubes() { engine::Analytics::CustomEvent("WeaponUpgradesFreeCubes"); }

void UIWeaponUpgradeScreen::AnalyticsPlusButton() { engine::Analytics::CustomEvent("WeaponUpgradesPlusButton"); }

void UIWeaponUpgradeScreen::Close() {
    // The interface root is shown before the load. If it is missing, that is logged and the menu
    // is loaded all the same.
    if (UIManager* ui = Locator::Get<UIManager>())
        ui->gameObject()->SetActive(true);
    else
        engine::Log::Error("UIWeaponUpgradeScreen.Close: no interface root to show again", this);
    // The shop's scene is gone when the overlay finishes, so the action must not need this screen.
    UIManager::LoadScene("Menu", &UIWeaponUpgradeScreen::ShowMenu);
}

// Shows the menu directly, without loading its scene.
void UIWeaponUpgradeScreen::InternalClose() { ShowMenu(); }

// Static, so it can run after the screen is destroyed: it finds the menu through the locator and
// logs without an owner object. It must not come to use members.
void UIWeaponUpgradeScreen::ShowMenu() {
    if (UIMenu* menu = Locator::Get<UIMenu>())
        menu->gameObject()->SetActive(true);
    else
        engine::Log::Error("UIWeaponUpgradeScreen: no main menu to show");
}

// Methods listed here are registered under their quoted names, so renaming one in C++ does not
// change the name it is known by.
void UIWeaponUpgradeScreen::Describe(engine::TypeBuilder<UIWeaponUpgradeScreen>& t) {
    t.Field("rewardedCubes", &UIWeaponUpgradeScreen::rewardedCubes)
        .Field("weaponName", &UIWeaponUpgradeScreen::weaponName)
        .Field("UICurrency", &UIWeaponUpgradeScreen::UICurrency)
        .Field("UIWeaponCost", &UIWeaponUpgradeScreen::UIWeaponCost)
        .Field("closeButton", &UIWeaponUpgradeScreen::closeButton)
        .Field("freeCubesButton", &UIWeaponUpgradeScreen::freeCubesButton)
        .Field("buyWeaponButton", &UIWeaponUpgradeScreen::buyWeaponButton)
        .Field("plusButton", &UIWeaponUpgradeScreen::plusButton)
        .Field("magicButton", &UIWeaponUpgradeScreen::magicButton)
        .Field("upgradeSlotManager", &UIWeaponUpgradeScreen::upgradeSlotManager)
        .Field("page", &UIWeaponUpgradeScreen::page)
        .Field("buyWeaponAnimator", &UIWeaponUpgradeScreen::buyWeaponAnimator)
        .Field("currencyAnimator", &UIWeaponUpgradeScreen::currencyAnimator)
        .Field("maxValues", &UIWeaponUpgradeScreen::maxValues)
        .Field("toggleUpgrade", &UIWeaponUpgradeScreen::toggleUpgrade)
        .Field("statsSlider", &UIWeaponUpgradeScreen::statsSlider)
        .Method("BuyWeapon", &UIWeaponUpgradeScreen::BuyWeapon)
        .Method("OpenPopup", &UIWeaponUpgradeScreen::OpenPopup)
        .Method("AddCubes", &UIWeaponUpgradeScreen::AddCubes)
        .Method("RemoveCubes", &UIWeaponUpgradeScreen::RemoveCubes)
        .Method("FreeCubesAd", &UIWeaponUpgradeScreen::FreeCubesAd)
        .Method("PlusButtonAd", &UIWeaponUpgradeScreen::PlusButtonAd)
        .Method("ShowAd", &UIWeaponUpgradeScreen::ShowAd)
        .Method("UpdateBlockCurrencyText", &UIWeaponUpgradeScreen::UpdateBlockCurrencyText)
        .Method("UpdateFreeCubesButton", &UIWeaponUpgradeScreen::UpdateFreeCubesButton)
        .Method("Close", &UIWeaponUpgradeScreen::Close)
        .Method("InternalClose", &UIWeaponUpgradeScreen::InternalClose)
        .Method("AnalyticsFreeCubes", &UIWeaponUpgradeScreen::AnalyticsFreeCubes)
        .Method("AnalyticsPlusButton", &UIWeaponUpgradeScreen::AnalyticsPlusButton);
}

}  // namespace game
