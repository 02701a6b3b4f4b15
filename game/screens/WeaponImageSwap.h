#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A level's reward-weapon picture, in colour once won and grey before.
class WeaponImageSwap : public engine::MonoBehaviour {
    VANTREL_TYPE(WeaponImageSwap, engine::MonoBehaviour)

    /// The level slot whose picture shows.
    int m_Index = 0;
    bool m_WeaponUnlocked = false;
    /// One picture per level.
    std::vector<engine::Ref<engine::Sprite>> m_Grey;
    std::vector<engine::Ref<engine::Sprite>> m_Colour;

    /// Puts the slot's picture on the image of this object; a slot past the pictures shows none.
    void SetWeapon();

    static void Describe(engine::TypeBuilder<WeaponImageSwap>& t) {
        t.Field("m_Index", &WeaponImageSwap::m_Index)
            .Field("m_WeaponUnlocked", &WeaponImageSwap::m_WeaponUnlocked)
            .Field("m_Grey", &WeaponImageSwap::m_Grey)
            .Field("m_Colour", &WeaponImageSwap::m_Colour)
            .Method("SetWeapon", &WeaponImageSwap::SetWeapon);
    }
};

}  // namespace game
