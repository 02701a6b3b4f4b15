#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/weapons/PowerUp.h"

namespace game {

/// An icon that shows the coloured sprite of an owned power-up and the grey one otherwise.
class PowerUpSwapScript : public engine::MonoBehaviour {
    VANTREL_TYPE(PowerUpSwapScript, engine::MonoBehaviour)

    PowerUp::Type m_Type = PowerUp::Type::none;
    engine::Ref<engine::Sprite> m_Colour, m_Grey;

    static void Describe(engine::TypeBuilder<PowerUpSwapScript>& t);

private:
    void OnEnable() override;
};

}  // namespace game
