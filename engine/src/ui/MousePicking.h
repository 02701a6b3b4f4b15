#pragma once
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

namespace detail {

/// The object of the nearest collider under a screen point, seen through the main camera (its
/// culling mask, Ignore Raycast left out, up to its far plane); nullptr without a camera or a hit.
GameObject* PickObject(const Vector2& screenPoint);
/// OnMouseDown (or OnMouseUp) on each enabled component of the object, in component order.
void SendMouseEvent(GameObject* target, bool down);

}  // namespace detail

}  // namespace engine
