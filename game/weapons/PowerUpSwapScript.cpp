/*
 * Picks the sprite only when the object is enabled, so a power-up earned while the icon is showing
 * changes its look at the next enable.
 */
#include "game/weapons/PowerUpSwapScript.h"

#include "engine/ui/Graphic.h"

namespace game {

void PowerUpSwapScript::OnEnable() {
    if (m_Type == PowerUp::Type::none) return;
    if (auto* i = GetComponent<engine::Image>()) i->sprite = PowerUp::Owned(m_Type) ? m_Colour : m_Grey;
}

void PowerUpSwapScript::Describe(engine::TypeBuilder<PowerUpSwapScript>& t) {
    t.Field("m_Type", &PowerUpSwapScript::m_Type)
        .Field("m_Colour", &PowerUpSwapScript::m_Colour)
        .Field("m_Grey", &PowerUpSwapScript::m_Grey);
}

}  // namespace game
