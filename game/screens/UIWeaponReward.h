#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/core/WeaponID.h"
#include "game/enemies/base/RecordCodec.h"
#include "game/weapons/PlayerWeaponSettings.h"

namespace game {

/// Which picture shows the weapon a level awards (level index 0 is level 1).
struct UIWeaponReward {
    static constexpr const char* kKind = "weapon reward pictures";

    struct Element {
        static constexpr const char* kKind = "weapon reward picture";
        WeaponID id = WeaponID::Unarmed;
        engine::Ref<engine::Sprite> sprUnlock;
        engine::Ref<engine::Sprite> sprLock;
        /// The unlocked picture once the weapon is owned, else the locked one.
        engine::Sprite* GetSprite() const;
        static auto Fields() {
            return std::make_tuple(std::pair{"id", &Element::id}, std::pair{"sprUnlock", &Element::sprUnlock},
                                   std::pair{"sprLock", &Element::sprLock});
        }
    };

    /// Its unlockables give the award of each level.
    engine::Ref<PlayerWeaponSettings> settings;
    std::vector<Element> element;

    /// The element of the level's award; an empty element when none matches or the level is
    /// outside the awards.
    Element GetElement(int level) const;
    engine::Sprite* GetSprite(int level) const;
    void SetWeaponsID(const std::vector<WeaponID>& ids);

    static auto Fields() {
        return std::make_tuple(std::pair{"settings", &UIWeaponReward::settings},
                               std::pair{"element", &UIWeaponReward::element});
    }
};

}  // namespace game

template <>
struct engine::FieldCodec<game::UIWeaponReward> : game::RecordCodec<game::UIWeaponReward> {};
template <>
struct engine::FieldCodec<game::UIWeaponReward::Element> : game::RecordCodec<game::UIWeaponReward::Element> {};
