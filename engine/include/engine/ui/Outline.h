#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

/// Draws its object's graphic again around itself, offset and in another colour.
class Outline : public Behaviour {
    VANTREL_TYPE(Outline, Behaviour)

    Color effectColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
    /// Pixels; x right, y up.
    Vector2 effectDistance{1.0f, -1.0f};
    /// Multiplies the effect's alpha by the graphic's.
    bool useGraphicAlpha = true;

    static void Describe(TypeBuilder<Outline>& t);
};

}  // namespace engine
