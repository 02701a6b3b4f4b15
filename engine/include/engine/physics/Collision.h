#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point of contact, seen from the receiving side.
struct ContactPoint {
    Vector3 point;
    /// Points away from the other collider, towards this one.
    Vector3 normal;
    /// Negative while penetrating.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// A contact with another collider, seen from the receiving side; valid during the callback.
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// The other collider's body, if any.
    Rigidbody* rigidbody = nullptr;
    /// The other collider's object.
    GameObject* gameObject = nullptr;
    /// The other body's transform when there is one, else the other collider's.
    Transform* transform = nullptr;
    std::vector<ContactPoint> contacts;
    /// Total impulse the solver applied to resolve the contact this step (N s), along the normal.
    Vector3 impulse;
    /// This side's velocity minus the other side's, taken before the step.
    Vector3 relativeVelocity;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    /// The contact at index, or a default point when out of range.
    ContactPoint GetContact(int index) const {
        if (index < 0 || index >= contactCount()) return {};
        return contacts[static_cast<size_t>(index)];
    }
};

}  // namespace engine
