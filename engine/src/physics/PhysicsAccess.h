/*
 * Static accessors through which the physics code reaches state that the components keep to
 * themselves. Overloads taking a non-const component return a reference to its native pointer, so
 * the caller can set or clear the link in place; the const overloads return just the pointer. The
 * other functions read or hand out the values a component holds.
 */
#pragma once
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {

struct ColliderNative;
struct BodyNative;
struct JointNative;

/// The physics side's view of the components' private state.
struct PhysicsAccess {
    static ColliderNative*& Native(Collider& c) { return c.native; }
    static ColliderNative* Native(const Collider& c) { return c.native; }
    static BodyNative*& Native(Rigidbody& r) { return r.native; }
    static BodyNative* Native(const Rigidbody& r) { return r.native; }
    static JointNative*& Native(Joint& j) { return j.native; }

    /// The collider's local centre (the terrain's is the middle of its box).
    static Vector3 Center(const Collider& c) {
        // The casts are unchecked, so shapeType() must agree with the concrete class. A terrain of
        // size (100, 20, 100) gives (50, 10, 50); a mesh has no centre of its own and ends at
        // zero.
        switch (c.shapeType()) {
            case ColliderShape::Box: return static_cast<const BoxCollider&>(c).center();
            case ColliderShape::Sphere: return static_cast<const SphereCollider&>(c).center();
            case ColliderShape::Capsule: return static_cast<const CapsuleCollider&>(c).center();
            case ColliderShape::Controller: return static_cast<const CharacterController&>(c).center();
            case ColliderShape::Terrain: return static_cast<const TerrainCollider&>(c).size() * 0.5f;
            case ColliderShape::Mesh: break;
        }
        return Vector3::zero();
    }

    static bool HasCustomCenterOfMass(const Rigidbody& r) { return r.hasCustomCenterOfMass; }
    static Vector3 CustomCenterOfMass(const Rigidbody& r) { return r.customCenterOfMass; }
    // Returned by reference: a write lands directly in the component's held value.
    static Vector3& HeldVelocity(Rigidbody& r) { return r.velocityValue; }
    static Vector3& HeldAngularVelocity(Rigidbody& r) { return r.angularVelocityValue; }
};

}  // namespace engine
