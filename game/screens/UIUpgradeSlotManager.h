#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/player/UIButton.h"
#include "game/screens/UIUpgradeSlot.h"

namespace game {

class UIWeapon;
class UIWeaponUpgradeScreen;
class WeaponStats;

/// The shop's "Buy" button for the next upgrade the player does not own yet.
class UIUpgradeSlotManager : public engine::MonoBehaviour {
    VANTREL_TYPE(UIUpgradeSlotManager, engine::MonoBehaviour)

    /// In the order in which upgrades are offered.
    std::vector<engine::Ref<UIUpgradeSlot>> slots;
    engine::Ref<engine::Text> buyUpgradeButtonText, buyUpgradeButtonCostText;
    engine::Ref<engine::Image> blockIcon;
    engine::Ref<UIButton> buyUpgradeButton;
    /// Taken from the finder when unset.
    engine::Ref<UIWeaponUpgradeScreen> wuScreen;

    /// Offers the first shown slot not owned yet, for an owned weapon only.
    void CheckUnlockedSlots(UIWeapon* weapon, WeaponStats* stats);
    void SetBuyUpgradeButton(UIUpgradeSlot& slot, WeaponStats* stats);

    static void Describe(engine::TypeBuilder<UIUpgradeSlotManager>& t);

private:
    void ShowButton(bool value);
};

}  // namespace game
