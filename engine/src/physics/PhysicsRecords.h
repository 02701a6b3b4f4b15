#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Joint;
class PhysicsWorld;
class Rigidbody;
struct BodyNative;
struct ColliderNative;

enum class ObjectKind : uint8_t { Static, Body, Follower, Controller };

/// Hung on every Bullet collision object (its user pointer): what it stands for, and what the pair
/// filter needs without touching components.
struct ObjectInfo {
    ObjectKind kind = ObjectKind::Static;
    ColliderNative* collider = nullptr;  // Static, Follower, Controller
    BodyNative* body = nullptr;          // Body, and the owner of a Follower
    bool dynamic = false;                // a body that is not kinematic
    bool movable = false;                // a body, a follower or a controller
    bool trigger = false;
    bool empty = false;                  // touches nothing
    uint32_t layerBits = 0;
    uint32_t collideMask = 0;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

/// One collider's Bullet side. Static colliders, triggers, concave shapes on kinematic bodies and
/// controllers get their own collision object; the other colliders of a body are its children.
struct ColliderNative {
    Collider* collider = nullptr;
    std::shared_ptr<ObjectControl> control;  // liveness of the collider
    PhysicsWorld* world = nullptr;

    // Geometry, scaled by the transform when built.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionShape> innerShape;                // unscaled mesh under a scaled wrapper
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;  // references the arrays below
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::vector<float> terrainHeights;  // world units, row by row
    btVector3 builtScale{0, 0, 0};
    btVector3 halfExtents{0, 0, 0};  // box
    btScalar radius = 0;               // sphere, capsule, controller
    btScalar halfHeight = 0;           // capsule segment half length
    int axis = 1;                      // capsule axis
    bool concave = false;              // triangle mesh or height field
    bool usesHull = false;             // a mesh collider built as its convex hull
    bool hasGeometry = false;

    // Placement.
    std::unique_ptr<btCollisionObject> object;  // when it has its own
    ObjectInfo info;                            // for its own object
    BodyNative* body = nullptr;                 // the body it belongs to (child or follower)
    bool child = false;
    int childIndex = -1;
    btTransform local = btTransform::getIdentity();  // pose relative to the owning collision object
    unsigned long long version = 0;                  // transform version last taken in
    bool placed = false;
    bool dirty = true;       // place again at the next sync
    bool shapeDirty = true;  // and rebuild the shape first
    bool queued = false;
    bool mover = false;  // a static collider that moved: re-synced before queries
    int layer = 0;

    const btCollisionObject* Owner() const;
    btTransform WorldPose() const;
    bool Alive() const { return control && !control->destroyed; }
};

/// One Rigidbody's Bullet side. The body always exists; it is in the world while placed.
struct BodyNative {
    Rigidbody* rb = nullptr;
    std::shared_ptr<ObjectControl> control;
    PhysicsWorld* world = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape emptyShape;
    ObjectInfo info;
    std::vector<ColliderNative*> children;
    std::vector<ColliderNative*> followers;
    /// From the transform origin to the centre of mass, in world units along the body's axes.
    btVector3 comOffset{0, 0, 0};
    unsigned long long version = 0;
    bool placed = false;
    bool dirty = true;
    bool hasMovePosition = false, hasMoveRotation = false;
    btVector3 movePosition{0, 0, 0};
    btQuaternion moveRotation = btQuaternion::getIdentity();
    btVector3 preVelocity{0, 0, 0};
    btVector3 pendingAngularAcceleration{0, 0, 0};
    float dampingDt = -1.0f;  // step length the Bullet damping was computed for
    bool wasActive = false;

    bool Alive() const { return control && !control->destroyed; }
    bool Kinematic() const;
};

/// One joint's Bullet side.
struct JointNative {
    Joint* joint = nullptr;
    std::shared_ptr<ObjectControl> control;
    PhysicsWorld* world = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;  // fixed joints
    BodyNative* a = nullptr;
    BodyNative* b = nullptr;  // nullptr: the world
    btVector3 localA{0, 0, 0};  // anchor in a's body frame
    btVector3 localB{0, 0, 0};  // connected anchor in b's body frame (world point without b)
    bool dirty = true;
    bool built = false;
    bool warned = false;
};

inline const btCollisionObject* ColliderNative::Owner() const {
    if (object) return object.get();
    if (child && body) return body->body.get();
    return nullptr;
}

inline btTransform ColliderNative::WorldPose() const {
    const btCollisionObject* o = Owner();
    return o ? o->getWorldTransform() * local : local;
}

}  // namespace engine
