#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Marks the game camera; it only registers itself with the locator.
class GameCamera : public engine::MonoBehaviour {
    VANTREL_TYPE(GameCamera, engine::MonoBehaviour)

private:
    void Awake() override;
};

}  // namespace game
