#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/player/LogOnce.h"
#include "game/player/UIButton.h"
#include "game/weapons/WeaponUpgrade.h"
#include "game/weapons/WeaponValues.h"

namespace game {

class UIUpgradeSlot;
class UIUpgradeSlotManager;
class UIWeapon;
class WeaponAttachmentManager;
class WeaponStats;
class WeaponWorldSpacePage;

/// The weapon shop's controller in "WeaponUpgrade": buys weapons and upgrades with cubes, equips
/// and unequips owned upgrades and shows the chosen weapon's stat bars. Ownership, equipment and
/// the balance live in the preference store and are saved at once; the panels are redrawn from
/// it. Registered with the locator.
class UIWeaponUpgradeScreen : public engine::MonoBehaviour {
    VANTREL_TYPE(UIWeaponUpgradeScreen, engine::MonoBehaviour)

    /// Cubes granted for one rewarded ad.
    int rewardedCubes = 100;
    engine::Ref<engine::Text> weaponName, UICurrency, UIWeaponCost;
    engine::Ref<UIButton> closeButton, freeCubesButton, buyWeaponButton, plusButton, magicButton;
    engine::Ref<UIUpgradeSlotManager> upgradeSlotManager;
    engine::Ref<WeaponWorldSpacePage> page;
    engine::Ref<engine::Animator> buyWeaponAnimator, currencyAnimator;
    /// Tops of the stat bars (damage, fire rate, range).
    WeaponValues maxValues{100, 1.0f, 200.0f, 60.0f};
    std::vector<engine::Ref<UIUpgradeSlot>> toggleUpgrade;
    /// Damage, fire speed, range.
    std::vector<engine::Ref<engine::Slider>> statsSlider;

    int RewardedCubes() const { return rewardedCubes; }

    /// Redraws the panels for `selected` (nothing when it is missing).
    void UpdateSelectedWeapon(UIWeapon* selected);
    void OnWeaponSelected(UIWeapon* selected) { UpdateSelectedWeapon(selected); }
    /// A slot's tap and the buy-upgrade button: buys the level when not owned, else equips or
    /// unequips it.
    void ToggleUpgrade(WeaponUpgradeID id, bool on);
    void BuyWeapon();
    void BuyUpgrade(WeaponUpgradeID id, WeaponStats* stats);
    void OpenPopup();
    /// 100 cubes at no cost (the magic button; the generated scene has none).
    void AddCubes();
    void RemoveCubes();
    void FreeCubesAd();
    void PlusButtonAd();
    /// Offers the rewarded ad through the short-of-cubes popup.
    void ShowAd();
    void UpdateBlockCurrencyText();
    void UpdateFreeCubesButton();
    void SetSliders(WeaponStats* stats);
    /// The first slot of that level, or nullptr.
    UIUpgradeSlot* GetToggleButton(WeaponUpgradeID id) const;
    void ToggleUpdatePrice(WeaponUpgradeID id, WeaponAttachmentManager& manager);
    /// The balance and every panel for the carousel's chosen weapon.
    void Redraw();
    /// Back to "Menu" behind the overlay, with the interface root shown again.
    void Close();
    /// Run once "Menu" has loaded: shows the main menu.
    void InternalClose();
    void AnalyticsFreeCubes();
    void AnalyticsPlusButton();

    /// The weapon's name with a blank between a lower-case letter and a following capital.
    static std::string DisplayName(const std::string& name);

    static void Describe(engine::TypeBuilder<UIWeaponUpgradeScreen>& t);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void ShowMenu();
    UIWeapon* Selected() const;
    void ShowObject(engine::Component* c, bool value);
    void Bind(const engine::Ref<UIButton>& button, void (UIWeaponUpgradeScreen::*action)());

    struct Binding {
        engine::Ref<UIButton> button;
        int id = 0;
    };
    struct SlotBinding {
        engine::Ref<UIUpgradeSlot> slot;
        int id = 0;
    };
    std::vector<Binding> bindings;
    std::vector<SlotBinding> slotBindings;
    engine::Ref<WeaponWorldSpacePage> pageBound;
    int pageBinding = 0;
    LogOnce logOnce;
};

}  // namespace game
