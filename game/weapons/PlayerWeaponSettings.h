#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "game/core/WeaponID.h"

namespace game {

class Weapon;

/// The weapon settings asset: the permanent-weapon reward of each level slot and the weapon
/// templates every carried weapon is copied from.
class PlayerWeaponSettings : public engine::ScriptableObject {
    VANTREL_TYPE(PlayerWeaponSettings, engine::ScriptableObject)

    /// Entry k is the weapon won in level k + 1.
    std::vector<WeaponID> unlockables;
    std::vector<engine::Ref<engine::GameObject>> weapons;

    /// The weapon of the first template with that id, or nullptr.
    Weapon* Get(WeaponID id) const;
    Weapon* operator[](WeaponID id) const { return Get(id); }
    /// The template at that index, or nullptr outside the list.
    engine::GameObject* operator[](int index) const;
    /// Authoring aid: slot i holds the first template whose id is i, or nothing.
    void Sort();

    static void Describe(engine::TypeBuilder<PlayerWeaponSettings>& t) {
        t.Field("unlockables", &PlayerWeaponSettings::unlockables)
            .Field("weapons", &PlayerWeaponSettings::weapons);
    }
};

}  // namespace game
