#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/WeaponAttachType.h"
#include "game/core/WeaponUpgradeID.h"
#include "game/enemies/base/RecordCodec.h"
#include "game/weapons/WeaponAttachment.h"

namespace game {

/// One upgrade level of the shop's selected weapon: buy it, then equip or unequip it. The title
/// names the attachment slot of the weapon's upgrade at this level.
class UIUpgradeSlot : public engine::MonoBehaviour, public engine::IPointerHandler {
    VANTREL_TYPE(UIUpgradeSlot, engine::MonoBehaviour)

    /// The picture of one attachment slot.
    struct Icon {
        static constexpr const char* kKind = "upgrade slot icon";
        WeaponAttachType type = WeaponAttachType::None;
        engine::Ref<engine::GameObject> gameObject;
        void SetActive(bool value) const;
        static auto Fields() {
            return std::make_tuple(std::pair{"type", &Icon::type}, std::pair{"gameObject", &Icon::gameObject});
        }
    };
    struct FX {
        static constexpr const char* kKind = "upgrade slot effects";
        engine::Ref<engine::Animator> animatorBuyable, animatorEquipped;
        void PlayBuyable() const;
        void PlayEquippable() const;
        static auto Fields() {
            return std::make_tuple(std::pair{"animatorBuyable", &FX::animatorBuyable},
                                   std::pair{"animatorEquipped", &FX::animatorEquipped});
        }
    };
    using OnToggle = engine::Delegate<WeaponUpgradeID, bool>;

    std::vector<Icon> icon;
    /// Index into `icon` of the picture shown; -1 when none is (the first icon when created).
    int activeIcon = -1;
    /// The slot's own button; taken from its object when created.
    engine::Ref<engine::Button> button;
    /// The buyable effect plays once per time the slot became buyable.
    bool playBuyable = true;
    /// Raised when the player taps an interactable slot: (level, on).
    OnToggle onToggle;
    /// The upgrade level this slot stands for.
    WeaponUpgradeID _type = WeaponUpgradeID::None;
    /// Owned and equipped.
    bool unlocked = false, on = false;
    engine::Ref<engine::Text> titleLabel, costLabel, infoLabel;
    engine::Ref<engine::Image> cubeIcon, image;
    engine::Ref<engine::Sprite> spriteOn, spriteOff;
    FX fx;

    bool On() const { return on; }
    bool Unlocked() const { return unlocked; }
    WeaponUpgradeID id() const { return _type; }
    bool interactable() const;
    void interactable(bool value);
    std::string TitleLabel() const;
    void TitleLabel(const std::string& value);
    std::string CostLabel() const;
    void CostLabel(const std::string& value);
    /// The active icon's record; nullptr when none is shown.
    const Icon* ActiveIcon() const;

    /// Shows the attachment's slot and takes its owned and equipped flags.
    void Set(const WeaponAttachment& attachment);
    void SetIcon(WeaponAttachType type);
    /// Index of the first icon of that slot, or -1.
    int GetIcon(WeaponAttachType type) const;
    void SetInfo();
    void SetSprite();
    void SetCost(int value);
    void SetCost(const std::string& value);
    void SetActiveCostAndIcon(bool value);
    void FXPlayBuyable();
    void FXPlayEquippable();
    void Toggle();
    void BuyAndEquip();

    void OnPointerUp(const engine::PointerEventData& e) override;

    static void Describe(engine::TypeBuilder<UIUpgradeSlot>& t);

private:
    void Awake() override;
    void Redraw();
};

}  // namespace game

template <>
struct engine::FieldCodec<game::UIUpgradeSlot::Icon> : game::RecordCodec<game::UIUpgradeSlot::Icon> {};
template <>
struct engine::FieldCodec<game::UIUpgradeSlot::FX> : game::RecordCodec<game::UIUpgradeSlot::FX> {};
