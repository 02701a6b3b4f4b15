#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lets pointer events reach the graphics of the canvas it sits on. While it is disabled the
/// canvas's graphics take no pointer events and the pointer reaches whatever lies below. A canvas
/// without one takes events as if it had an enabled one.
class GraphicRaycaster : public Behaviour {
    VANTREL_TYPE(GraphicRaycaster, Behaviour)

    /// Graphics seen from behind (turned around) are not hit.
    bool ignoreReversedGraphics = true;

    static void Describe(TypeBuilder<GraphicRaycaster>& t);
};

}  // namespace engine
