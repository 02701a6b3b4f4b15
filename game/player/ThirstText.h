#pragma once
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// The thirst readout the player writes its points into.
class ThirstText : public engine::MonoBehaviour {
    VANTREL_TYPE(ThirstText, engine::MonoBehaviour)

    float thirstGui = 0.0f;
    /// Colour of the readout while the points are low.
    engine::Color textColor = engine::Color::white();
    /// Colour it is drawn in: `textColor`, yellow or red as the points rise.
    engine::Color shownColor = engine::Color::white();

    static void Describe(engine::TypeBuilder<ThirstText>& t) { t.Field("textColor", &ThirstText::textColor); }
};

}  // namespace game
