#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// One hit of a ray or shape cast. The pointers stay readable while their scene is loaded; test
/// them with Object::IsAlive when a hit is kept across frames.
struct RaycastHit {
    Vector3 point;
    /// Surface normal at the hit, facing the caster.
    Vector3 normal;
    /// Along the cast direction, from the origin.
    float distance = 0.0f;
    Collider* collider = nullptr;
    /// The body the collider belongs to, if any.
    Rigidbody* rigidbody = nullptr;
    /// The body's transform when there is one, else the collider's.
    Transform* transform = nullptr;
    /// Triangle of a mesh collider, else -1.
    int triangleIndex = -1;
};

}  // namespace engine
