/*
 * Persists an attachment's bought and switched-on flags through `Data` and shows or hides its
 * model. A missing model is tolerated: it reads as not shown, and switching it does nothing.
 */
#include "game/weapons/WeaponAttachment.h"

#include "game/core/Data.h"

namespace game {

bool WeaponAttachment::activeSelf() const {
    engine::GameObject* g = gameObject();
    return g && g->activeSelf();
}

void WeaponAttachment::Save(WeaponID id) const {
    if (_upgradeID == WeaponUpgradeID::None) return;
    // Load builds the key from the same three values; a change on one side alone would lose the
    // stored flags.
    std::string key = Data::AttachmentKey(id, _upgradeID, _type);
    Data::SaveAttachment(key, "unlocked", unlocked);
    Data::SaveAttachment(key, "on", on);
}

void WeaponAttachment::Load(WeaponID id) {
    if (_upgradeID == WeaponUpgradeID::None) return;
    std::string key = Data::AttachmentKey(id, _upgradeID, _type);
    unlocked = Data::LoadAttachment(key, "unlocked");
    on = Data::LoadAttachment(key, "on");
}

void WeaponAttachment::SetActive(bool active) const {
    if (engine::GameObject* g = gameObject()) g->SetActive(active);
}

}  // namespace game
