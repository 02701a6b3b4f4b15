#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A note holder for scenes; it does nothing.
class README : public engine::MonoBehaviour {
    VANTREL_TYPE(README, engine::MonoBehaviour)

    static void Describe(engine::TypeBuilder<README>&) {}
};

}  // namespace game
