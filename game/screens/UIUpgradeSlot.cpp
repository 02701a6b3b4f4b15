/*
 * Draws one shop slot from its flags and turns a tap into a change of those flags. Set copies the
 * flags of an attachment and redraws; Toggle, BuyAndEquip and a tap flip the same equipped flag
 * and redraw, but only the tap tells listeners. The info text and the sprite are derived from the
 * flags, so a change to a flag needs a redraw to become visible. Labels, images and animators are
 * looked up at each use, and a missing one is skipped.
 */
#include "game/screens/UIUpgradeSlot.h"

#include "engine/core/Log.h"
#include "engine/reflect/EnumNames.h"

namespace game {

void UIUpgradeSlot::Icon::SetActive(bool value) const {
    if (engine::GameObject* g = gameObject.Alive()) g->SetActive(value);
}

void UIUpgradeSlot::FX::PlayBuyable() const {
    if (engine::Animator* a = animatorBuyable.Alive()) a->SetTrigger("Play");
}

void UIUpgradeSlot::FX::PlayEquippable() const {
    if (engine::Animator* a = animatorEquipped.Alive()) a->SetTrigger("Play");
}

void UIUpgradeSlot::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    // An index of -1 becomes 0 when there are icons, so that SetIcon has a first picture to hide
    // when it switches. With an empty list it stays -1.
    if (activeIcon < 0 && !icon.empty()) activeIcon = 0;
}

// A slot without a live button counts as not interactable, so OnPointerUp ignores its taps.
bool UIUpgradeSlot::interactable() const {
    engine::Button* b = button.Alive();
    return b && b->interactable;
}

void UIUpgradeSlot::interactable(bool value) {
    if (engine::Button* b = button.Alive())
        b->interactable = value;
    else
        engine::Log::Error("UIUpgradeSlot: no button on " + gameObject()->name, this);
}

namespace {
std::string Read(const engine::Ref<engine::Text>& label) {
    engine::Text* t = label.Alive();
    return t ? t->text : std::string();
}
void Write(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (engine::Text* t = label.Alive()) t->text = value;
}
void Show(engine::Component* c, bool value) {
    if (c) c->gameObject()->SetActive(value);
}
}  // namespace

std::string UIUpgradeSlot::TitleLabel() const { return Read(titleLabel); }
void UIUpgradeSlot::TitleLabel(const std::string& value) { Write(titleLabel, value); }
std::string UIUpgradeSlot::CostLabel() const { return Read(costLabel); }
void UIUpgradeSlot::CostLabel(const std::string& value) { Write(costLabel, value); }

// The pointer leads into the icon vector, so it must not be kept across a change to that vector.
// With two icons, 0 and 1 give a record, while -1 and 2 give nullptr.
const UIUpgradeSlot::Icon* UIUpgradeSlot::ActiveIcon() const {
    if (activeIcon < 0 || activeIcon >= static_cast<int>(icon.size())) return nullptr;
    return &icon[static_cast<size_t>(activeIcon)];
}

int UIUpgradeSlot::GetIcon(WeaponAttachType type) const {
    for (size_t i = 0; i < icon.size(); ++i)
        if (icon[i].type == type) return static_cast<int>(i);
    return -1;
}

void UIUpgradeSlot::SetIcon(WeaponAttachType type) {
    const Icon* shown = ActiveIcon();
    if (shown && shown->type == type) return;
    // The old picture is hidden before the index moves, because ActiveIcon reads that index. Going
    // from icon 0 to a type found at 2 turns object 0 off and object 2 on; a type that is not
    // found leaves -1 and no picture.
    if (shown) shown->SetActive(false);
    activeIcon = GetIcon(type);
    if (const Icon* next = ActiveIcon()) next->SetActive(true);
}

void UIUpgradeSlot::Set(const WeaponAttachment& attachment) {
    // Comes first because the title below is taken from the icon it selects.
    SetIcon(attachment._type);
    // A slot without a picture for this attachment still names it.
    const Icon* shown = ActiveIcon();
    TitleLabel(std::string(engine::EnumToName(shown ? shown->type : attachment._type)));
    on = attachment.on;
    unlocked = attachment.unlocked;
    SetInfo();
    SetSprite();
}

// An owned slot shows its equipped state; one not owned shows the name of its level, whatever the
// equipped flag says.
void UIUpgradeSlot::SetInfo() {
    if (unlocked)
        Write(infoLabel, on ? "Equipped" : "Unequipped");
    else
        Write(infoLabel, std::string(engine::EnumToName(_type)));
}

void UIUpgradeSlot::SetSprite() {
    if (engine::Image* i = image.Alive()) i->sprite = on ? spriteOn : spriteOff;
}

void UIUpgradeSlot::SetCost(int value) { SetCost(std::to_string(value)); }

void UIUpgradeSlot::SetCost(const std::string& value) { CostLabel(value); }

void UIUpgradeSlot::SetActiveCostAndIcon(bool value) {
    Show(costLabel.Alive(), value);
    Show(cubeIcon.Alive(), value);
}

void UIUpgradeSlot::FXPlayBuyable() {
    if (!playBuyable) return;
    fx.PlayBuyable();
    // Cleared after one play, so later calls do nothing until the flag is set again.
    playBuyable = false;
}

void UIUpgradeSlot::FXPlayEquippable() { fx.PlayEquippable(); }

void UIUpgradeSlot::Redraw() {
    SetInfo();
    SetSprite();
}

// Changes the slot without raising onToggle, so listeners do not hear of it.
void UIUpgradeSlot::Toggle() {
    on = !on;
    Redraw();
}

void UIUpgradeSlot::BuyAndEquip() {
    // Set before the redraw, so the info label shows the equipped state and no longer the level
    // name.
    unlocked = true;
    playBuyable = false;
    on = !on;
    Redraw();
}

// On a slot neither owned nor equipped, one tap does both: the label reads "Equipped" and
// listeners get true. The next tap only unequips and sends false.
void UIUpgradeSlot::OnPointerUp(const engine::PointerEventData&) {
    if (!interactable()) return;
    if (!unlocked) {
        unlocked = true;
        playBuyable = false;
    }
    on = !on;
    Redraw();
    // Raised last, so listeners find the slot's flags and pictures already updated.
    onToggle.Invoke(_type, on);
}

void UIUpgradeSlot::Describe(engine::TypeBuilder<UIUpgradeSlot>& t) {
    t.Field("icon", &UIUpgradeSlot::icon)
        .Field("button", &UIUpgradeSlot::button)
        .Field("_type", &UIUpgradeSlot::_type)
        .Field("titleLabel", &UIUpgradeSlot::titleLabel)
        .Field("costLabel", &UIUpgradeSlot::costLabel)
        .Field("infoLabel", &UIUpgradeSlot::infoLabel)
        .Field("cubeIcon", &UIUpgradeSlot::cubeIcon)
        .Field("image", &UIUpgradeSlot::image)
        .Field("spriteOn", &UIUpgradeSlot::spriteOn)
        .Field("spriteOff", &UIUpgradeSlot::spriteOff)
        .Field("fx", &UIUpgradeSlot::fx)
        .Method("Toggle", &UIUpgradeSlot::Toggle)
        .Method("BuyAndEquip", &UIUpgradeSlot::BuyAndEquip)
        .Method("FXPlayBuyable", &UIUpgradeSlot::FXPlayBuyable)
        .Method("FXPlayEquippable", &UIUpgradeSlot::FXPlayEquippable);
}

}  // namespace game
