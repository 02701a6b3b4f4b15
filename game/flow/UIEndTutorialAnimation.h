#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// On the tutorial's end animation: its last event ends the run.
class UIEndTutorialAnimation : public engine::MonoBehaviour {
    VANTREL_TYPE(UIEndTutorialAnimation, engine::MonoBehaviour)

    /// Animation event: the registered tutorial finishes, then this object hides.
    void Ended();

    static void Describe(engine::TypeBuilder<UIEndTutorialAnimation>& t);
};

}  // namespace game
