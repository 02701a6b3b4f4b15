#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// What a character controller touched while moving; valid during OnControllerColliderHit.
class ControllerColliderHit {
public:
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    /// World point of contact on the other collider.
    Vector3 point;
    /// Surface normal at the point, facing the controller.
    Vector3 normal;
    /// Unit direction of the move that touched it.
    Vector3 moveDirection;
    /// Distance still to go when it was touched.
    float moveLength = 0.0f;

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
