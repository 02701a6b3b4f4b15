#pragma once
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// The hunger readout the player writes its points into.
class HungerText : public engine::MonoBehaviour {
    VANTREL_TYPE(HungerText, engine::MonoBehaviour)

    float hungerGui = 0.0f;
    /// Colour of the readout while the points are low.
    engine::Color textColor = engine::Color::white();
    /// Colour it is drawn in: `textColor`, yellow or red as the points rise.
    engine::Color shownColor = engine::Color::white();

    static void Describe(engine::TypeBuilder<HungerText>& t) { t.Field("textColor", &HungerText::textColor); }
};

}  // namespace game
