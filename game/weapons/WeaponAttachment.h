#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/core/WeaponAttachType.h"
#include "game/core/WeaponID.h"
#include "game/core/WeaponUpgradeID.h"

namespace game {

/// One attachment model of a weapon: its upgrade level and slot, whether it is bought and
/// switched on, and the model it shows.
struct WeaponAttachment {
    WeaponUpgradeID _upgradeID = WeaponUpgradeID::None;
    WeaponAttachType _type = WeaponAttachType::None;
    /// Bought.
    bool unlocked = false;
    /// Switched on by the player.
    bool on = false;
    /// The model on the weapon; may be missing.
    engine::Ref<engine::GameObject> _gameObject;

    WeaponUpgradeID upgradeID() const { return _upgradeID; }
    int upgradeIDToInt() const { return static_cast<int>(_upgradeID); }
    WeaponAttachType type() const { return _type; }
    engine::GameObject* gameObject() const { return _gameObject.Alive(); }
    /// The model exists and is shown.
    bool activeSelf() const;

    void Set(bool onValue) { on = onValue; }
    void Set(bool unlockedValue, bool onValue) {
        unlocked = unlockedValue;
        on = onValue;
    }
    /// The two flags under the attachment key of (id, level, slot); level None has no keys, so
    /// its flags stay as authored.
    void Save(WeaponID id) const;
    void Load(WeaponID id);
    void SetActive(bool active) const;
};

}  // namespace game
