/*
 * Gives left and right swipes one bit each, with operators to combine and test them and names for
 * reflection.
 */
#pragma once
#include "engine/reflect/EnumNames.h"

namespace game {

/// Swipe directions, used as bit flags.
enum class SwipeDirection { None = 0, Left = 1, Right = 2 };

// Left | Right gives 3, which has no enumerator or registered name.
constexpr SwipeDirection operator|(SwipeDirection a, SwipeDirection b) {
    return static_cast<SwipeDirection>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr SwipeDirection operator&(SwipeDirection a, SwipeDirection b) {
    return static_cast<SwipeDirection>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace game

VANTREL_ENUM_NAMES(game::SwipeDirection, {0, "None"}, {1, "Left"}, {2, "Right"})
