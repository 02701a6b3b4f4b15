// The shop's panels and purchases: redrawing for the chosen weapon, buying weapons and upgrades,
// equipping and the stat bars.
#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "game/core/Data.h"
#include "game/screens/UIUpgradeSlot.h"
#include "game/screens/UIUpgradeSlotManager.h"
#include "game/screens/UIWeapon.h"
#include "game/screens/UIWeaponUpgradeScreen.h"
#include "game/screens/WeaponWorldSpacePage.h"
#include "game/weapons/BlockCurrency.h"
#include "game/weapons/Weapon.h"

namespace game {

// Linear search by id; entries whose slot has been destroyed are skipped, and when two slots share
// an id the earlier one in the list answers for it. Callers have to handle nullptr, since a weapon
// can offer a level for which the scene holds no slot.
UIUpgradeSlot* UIWeaponUpgradeScreen::GetToggleButton(WeaponUpgradeID id) const {
    for (const auto& ref : toggleUpgrade)
        if (UIUpgradeSlot* slot = ref.Alive(); slot && slot->id() == id) return slot;
    return nullptr;
}

// Price and icon show only while the level exists on this weapon and is not yet owned. A null
// `first` gives false, so a level without an attachment shows no price.
void UIWeaponUpgradeScreen::ToggleUpdatePrice(WeaponUpgradeID id, WeaponAttachmentManager& manager) {
    UIUpgradeSlot* slot = GetToggleButton(id);
    if (!slot) return;
    WeaponAttachment* first = manager.GetFirst(id);
    slot->SetActiveCostAndIcon(first && !first->unlocked);
}

// Rebuilds the panels from stored state: hide every slot, then bring back those for which the
// weapon has an upgrade entry, a slot and an attachment. It neither buys nor saves, so the
// purchase and equip paths can call it after their own changes to bring the panels back in line.
void UIWeaponUpgradeScreen::UpdateSelectedWeapon(UIWeapon* selected) {
    if (!selected) {
        logOnce.Error("UIWeaponUpgradeScreen: no weapon chosen on the carousel", this);
        return;
    }
    ShowObject(buyWeaponButton.Alive(), !selected->Unlocked());
    if (engine::Text* t = weaponName.Alive()) t->text = DisplayName(WeaponIDName(selected->id));
    WeaponStats* stats = selected->stats();
    // Slots of levels this weapon lacks (or whose models it lacks) would keep the previous
    // weapon's state and offer nothing: they are hidden.
    for (const auto& ref : toggleUpgrade)
        if (UIUpgradeSlot* slot = ref.Alive()) ShowObject(slot, false);
    // A weapon without shop data ends up with its name, no slots and no cost text. The slot
    // manager is still told, with null arguments.
    if (!stats) {
        logOnce.Error("UIWeaponUpgradeScreen: weapon " + WeaponIDName(selected->id) + " has no shop data", this);
        if (UIUpgradeSlotManager* m = upgradeSlotManager.Alive()) m->CheckUnlockedSlots(nullptr, nullptr);
        if (engine::Text* t = UIWeaponCost.Alive()) t->text.clear();
        UpdateFreeCubesButton();
        return;
    }
    WeaponAttachmentManager& manager = selected->AttachmentManager();
    // Read once and used for all slots in this pass, so every slot is judged against the same
    // balance. A purchase has to be followed by another redraw.
    const int balance = BlockCurrency::Balance();
    for (const WeaponUpgrade& u : stats->upgrade) {
        if (u.id == WeaponUpgradeID::None) continue;
        UIUpgradeSlot* slot = GetToggleButton(u.id);
        WeaponAttachment* first = manager.GetFirst(u.id);
        // A slot without an attachment, or an attachment without a slot, leaves that level hidden
        // by the loop above.
        if (!slot || !first) continue;
        ShowObject(slot, true);
        slot->SetCost(u.cost);
        ToggleUpdatePrice(u.id, manager);
        // On an unlocked weapon an owned level can always be tapped, to equip or unequip it, while
        // an unowned one needs the full price: with 80 cubes a level at 80 is enabled and one at
        // 81 is not. On a locked weapon no level can be tapped, whatever the balance.
        if (selected->Unlocked()) {
            if (first->unlocked) {
                slot->interactable(true);
            } else {
                slot->interactable(balance >= u.cost);
                if (balance >= u.cost) slot->playBuyable = true;
            }
        } else {
            slot->interactable(false);
        }
        // Also for a locked weapon, so the slot names this weapon's attachment and not the last one's.
        slot->Set(*first);
        // Comes after Set so that the slot already carries this weapon's attachment when its state
        // is read. The effect is limited to levels that can be bought now; owned levels are
        // enabled too, but are ruled out by the second test.
        if (slot->interactable() && !slot->Unlocked()) slot->FXPlayBuyable();
    }
    if (UIUpgradeSlotManager* m = upgradeSlotManager.Alive())
        m->CheckUnlockedSlots(selected, stats);
    else
        logOnce.Error("UIWeaponUpgradeScreen: no upgrade slot manager", this);
    if (engine::Text* t = UIWeaponCost.Alive()) t->text = std::to_string(stats->cost);
    SetSliders(stats);
    UpdateFreeCubesButton();
}

// Combines the weapon template's base values with the attachments of the carousel's chosen weapon,
// not of a weapon passed in. Without a template `base` keeps its default values, and the bars are
// still drawn.
void UIWeaponUpgradeScreen::SetSliders(WeaponStats* stats) {
    UIWeapon* selected = Selected();
    if (!stats || !selected) return;
    WeaponValues base;
    if (engine::GameObject* templ = stats->weapon(); templ && templ->GetComponent<Weapon>())
        base = templ->GetComponent<Weapon>()->_values;
    else
        logOnce.Error("UIWeaponUpgradeScreen: the shop data of " + WeaponIDName(stats->id()) +
                          " names no weapon template; its bars start from 0",
                      this);
    WeaponValues v = stats->GetValues(base, selected->AttachmentManager());
    // Fire rate is turned round so that a smaller value fills more of the bar: 0.25 gives 0.75 and
    // 0.9 gives about 0.1. The order must match that of `statsSlider`.
    const float bars[] = {static_cast<float>(v.damage), 1.0f - v.fireRate, v.range};
    for (size_t i = 0; i < statsSlider.size() && i < 3; ++i)
        if (engine::Slider* bar = statsSlider[i].Alive()) bar->SetValue(bars[i]);
}

// A tap on an unowned level becomes a purchase and `on` is ignored, because a bought level is
// equipped straight away. For an owned level `on` decides between equipping and unequipping, and
// the change is saved before the redraw. Nothing happens while the weapon itself is locked.
void UIWeaponUpgradeScreen::ToggleUpgrade(WeaponUpgradeID id, bool on) {
    UIWeapon* weapon = Selected();
    WeaponStats* stats = weapon ? weapon->stats() : nullptr;
    if (!stats || !weapon->Unlocked()) return;
    WeaponAttachment* first = weapon->AttachmentManager().GetFirst(id);
    if (!first) return;
    if (!first->unlocked) {
        BuyUpgrade(id, stats);
        return;
    }
    weapon->SetAttachment(id, true, on);
    engine::Prefs::Save();
    UpdateSelectedWeapon(weapon);
}

// All checks come before the first change, so a refused purchase leaves ownership and balance as
// they were. Having exactly the price is enough.
void UIWeaponUpgradeScreen::BuyUpgrade(WeaponUpgradeID id, WeaponStats* stats) {
    UIWeapon* weapon = Selected();
    if (!stats || !weapon) return;
    const WeaponUpgrade* upgrade = stats->GetUpgrade(id);
    if (!upgrade) {
        engine::Log::Error("UIWeaponUpgradeScreen: " + WeaponIDName(stats->id()) + " has no upgrade " +
                               std::string(engine::EnumToName(id)),
                           this);
        return;
    }
    if (BlockCurrency::Balance() < upgrade->cost) {
        // The slot may have marked itself bought already; draw it from the store again.
        UpdateSelectedWeapon(weapon);
        OpenPopup();
        return;
    }
    // Marks the level as owned and equipped in one call. It must precede SetSliders, which
    // computes the bars from the weapon's attachments.
    weapon->SetAttachment(id, true, true);
    SetSliders(stats);
    BlockCurrency::Remove(upgrade->cost);
    // The upgrade and its price reach the disk together.
    engine::Prefs::Save();
    UpdateBlockCurrencyText();
    ToggleUpdatePrice(id, weapon->AttachmentManager());
    if (UIUpgradeSlot* slot = GetToggleButton(id)) slot->FXPlayEquippable();
    UpdateSelectedWeapon(weapon);
    engine::Analytics::CustomEvent("BuyUpgradeWeaponUpgradeSystem");
}

// Does nothing for a weapon that is already unlocked, so a second tap cannot charge twice. The
// unlock, the payment and the last-weapon entry are all made before the single save, and the
// redraw follows so that the buy button disappears and the slots open up.
void UIWeaponUpgradeScreen::BuyWeapon() {
    UIWeapon* selected = Selected();
    WeaponStats* stats = selected ? selected->stats() : nullptr;
    if (!stats || selected->Unlocked()) return;
    if (BlockCurrency::Balance() < stats->cost) {
        OpenPopup();
        return;
    }
    selected->Set(true);
    BlockCurrency::Remove(stats->cost);
    Data::LastWeapon(stats->id());
    // The weapon, its price and the equipped weapon reach the disk together.
    engine::Prefs::Save();
    UpdateBlockCurrencyText();
    UpdateSelectedWeapon(selected);
    if (engine::Animator* a = buyWeaponAnimator.Alive()) a->SetTrigger("Play");
    engine::Analytics::CustomEvent("BuyWeaponWeaponUpgradeSystem");
}

}  // namespace game
