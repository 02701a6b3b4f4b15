#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A marker component of the player's templates; it holds nothing and does nothing.
class PlayerPresets : public engine::MonoBehaviour {
    VANTREL_TYPE(PlayerPresets, engine::MonoBehaviour)

    static void Describe(engine::TypeBuilder<PlayerPresets>&) {}
};

}  // namespace game
