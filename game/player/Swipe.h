#pragma once
#include "engine/math/Vector2.h"
#include "game/player/SwipeDirection.h"

namespace game {

/// A plain swipe record; its update only clears the direction.
class Swipe {
public:
    SwipeDirection Direction = SwipeDirection::None;
    engine::Vector2 mousePosition;
    engine::Vector2 touchPosition;
    float swipeResistanceX = 50.0f;

    void Update() { Direction = SwipeDirection::None; }
};

}  // namespace game
