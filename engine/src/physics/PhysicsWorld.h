#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "physics/PhysicsRecords.h"
#include "physics/PhysicsSettings.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Joint;
class Rigidbody;
class Scene;
class Transform;

/// What a query may see.
struct QueryFilter {
    int layerMask = -1;
    bool hitTriggers = true;
    const GameObject* ignoreObject = nullptr;  // a controller's own object
    bool controllerSweep = false;              // sees what a controller stands on and bumps into
    int controllerLayer = 0;
};

struct QueryHit {
    ColliderNative* collider = nullptr;
    btScalar distance = 0;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
    int triangle = -1;
};

/// One contact callback to deliver, seen from `a` (the other side gets the mirrored view).
struct ContactEvent {
    enum class Type { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    Type type;
    Ref<Collider> a, b;
    Ref<Rigidbody> bodyA, bodyB;
    std::vector<ContactPoint> contacts;  // thisCollider = a
    Vector3 impulse;                     // on a
    Vector3 relativeVelocity;            // a minus b
};

/// One scene's Bullet world and the records of its colliders, bodies and joints.
class PhysicsWorld {
public:
    PhysicsWorld(Scene& scene, PhysicsSettings& settings);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene& scene() const { return sceneRef; }
    const PhysicsSettings& settings() const { return config; }
    btDiscreteDynamicsWorld& dynamics() { return *world; }
    bool Empty() const { return colliders.empty() && bodies.empty(); }

    // Membership (from the components' enable and disable callbacks).
    void AddCollider(Collider& collider);
    void RemoveCollider(ColliderNative& record);
    /// The collider's geometry or flags changed: rebuilt and placed again at the next sync.
    void InvalidateCollider(ColliderNative& record, bool geometry);
    void AddBody(Rigidbody& rb);
    void RemoveBody(BodyNative& record);
    /// Rebuilt at the next sync; `parts` also places its colliders again (kinematic changes).
    void InvalidateBody(BodyNative& record, bool parts);
    void ApplyGravity(BodyNative& record);
    void AddJoint(Joint& joint);
    void RemoveJoint(JointNative& record);
    void InvalidateJoint(JointNative& record);

    /// Takes out the components whose objects moved to another scene (kept across loads) and
    /// returns them, to be added to their new scene's world.
    std::vector<Component*> TakeStrays();

    /// Applies pending additions, removals and rebuilds.
    void SyncStructure();
    /// Takes in moved transforms: every record, or (for queries) bodies and known movers.
    void SyncTransforms(bool everything);
    void PrepareForQuery();
    unsigned long long queriedAtChange = ~0ull;

    /// One simulation step; contacts are gathered into `events`.
    void Step(float dt, std::vector<ContactEvent>& events);

    // Queries (PhysicsQueries.cpp). Distances are along unit directions.
    bool RayClosest(const btVector3& from, const btVector3& dir, btScalar maxDistance, const QueryFilter& filter,
                    QueryHit& hit);
    void RayAll(const btVector3& from, const btVector3& dir, btScalar maxDistance, const QueryFilter& filter,
                std::vector<QueryHit>& hits);
    bool SweepClosest(const btConvexShape& shape, const btTransform& start, const btVector3& dir,
                      btScalar maxDistance, const QueryFilter& filter, QueryHit& hit);
    void SweepAll(const btConvexShape& shape, const btTransform& start, const btVector3& dir, btScalar maxDistance,
                  const QueryFilter& filter, std::vector<QueryHit>& hits);
    /// Colliders the shape touches; stops at the first when `firstOnly`.
    void Overlap(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                 std::vector<ColliderNative*>& out, bool firstOnly);
    /// Deepest penetrations of a shape, for pushing a controller out (normal points out of them).
    struct Penetration {
        ColliderNative* collider;
        btVector3 normal;
        btScalar depth;
    };
    void Penetrations(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                      std::vector<Penetration>& out);
    bool Accepts(const ColliderNative& c, const QueryFilter& filter) const;

    // Used by the components.
    void TeleportBody(BodyNative& b, const Vector3& position, const Quaternion& rotation);
    void PlaceController(ColliderNative& c, const Vector3& worldCenter);
    btTransform ColliderFrame(const ColliderNative& c) const;
    /// The body frame (centre of mass) of a transform pose.
    btTransform BodyFrame(const BodyNative& b, const Vector3& position, const Quaternion& rotation) const;

private:
    friend struct PhysicsAccess;
    void Place(ColliderNative& c);
    void Unplace(ColliderNative& c);
    void RebuildBody(BodyNative& b);
    void TakeBodyOut(BodyNative& b);
    void BuildJoint(JointNative& j);
    void DropJoint(JointNative& j);
    void BuildShape(ColliderNative& c, const btVector3& scale);
    BodyNative* ResolveOwner(const ColliderNative& c) const;
    void QueueCollider(ColliderNative& c);
    void RefreshFilters();
    void UpdateObjectInfo(ColliderNative& c);
    void ApplyBodySettings(BodyNative& b, float dt);
    void ApplySprings(float dt);
    void WriteBack();
    void WakeAround(const btVector3& aabbMin, const btVector3& aabbMax);
    void MoveStandalone(ColliderNative& c);
    void GatherContacts(std::vector<ContactEvent>& events);
    bool CheckChildMoved(BodyNative& b, ColliderNative& c);

    Scene& sceneRef;
    PhysicsSettings& config;
    std::unique_ptr<btDefaultCollisionConfiguration> collisionConfig;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> pairFilter;

    std::vector<std::unique_ptr<ColliderNative>> colliders;
    std::vector<std::unique_ptr<BodyNative>> bodies;
    std::vector<std::unique_ptr<JointNative>> joints;
    std::vector<ColliderNative*> pending;  // dirty colliders
    std::vector<ColliderNative*> movers;   // re-synced before queries
    bool structureDirty = false;
    unsigned matrixVersion = 0;
    Vector3 appliedGravity;
    float appliedBounce = -1.0f;

    struct PairState {
        Ref<Collider> a, b;
        bool trigger = false;
    };
    std::map<std::pair<int, int>, PairState> touching;
};

}  // namespace engine
