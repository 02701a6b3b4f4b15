/*
 * Picks the sprite for one slot from the colour or the grey list, depending on the unlocked flag,
 * and puts it on the image component of the same object.
 */
#include "game/screens/WeaponImageSwap.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

void WeaponImageSwap::SetWeapon() {
    auto* image = GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Error("WeaponImageSwap: no image on " + gameObject()->name, this);
        return;
    }
    // Only the chosen list is checked against the index, so the two lists may differ in length.
    const auto& pictures = m_WeaponUnlocked ? m_Colour : m_Grey;
    if (m_Index < 0 || m_Index >= static_cast<int>(pictures.size())) {
        engine::Log::Error("WeaponImageSwap: no picture for slot " + std::to_string(m_Index), this);
        image->sprite = nullptr;
        return;
    }
    image->sprite = pictures[static_cast<size_t>(m_Index)];
}

}  // namespace game
