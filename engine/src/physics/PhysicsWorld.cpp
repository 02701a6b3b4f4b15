/*
 * Mirrors a scene's colliders, bodies and joints in a Bullet world. Adding a component makes a
 * record and marks it for work; Place and RebuildBody later turn the records into Bullet objects.
 * A solid convex collider under a body becomes part of that body's shape, while controllers,
 * triggers, concave shapes and colliders without a body get a collision object of their own.
 * Placing or unplacing a part takes its body out of the world, so colliders have to be placed
 * before bodies are rebuilt. Pair filtering and material mixing read the records back through
 * Bullet user pointers.
 */
#include "physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "physics/BulletMath.h"
#include "physics/PhysicsAccess.h"

namespace engine {

namespace {

// Bodies this slow for two seconds fall asleep.
constexpr btScalar kLinearSleep = 0.2f;
constexpr btScalar kAngularSleep = 0.2f;

// Collision objects carry an ObjectInfo in their user pointer, but shapes carry a ColliderNative.
// The cast is unchecked, so the two must not be mixed up.
const ObjectInfo* InfoOf(const btCollisionObject* o) { return static_cast<const ObjectInfo*>(o->getUserPointer()); }

// Orders the combine modes for the case where two materials ask for different ones: the higher
// rank wins, whatever the enum's own values are.
int Rank(PhysicMaterialCombine c) {
    switch (c) {
        case PhysicMaterialCombine::Average: return 0;
        case PhysicMaterialCombine::Minimum: return 1;
        case PhysicMaterialCombine::Multiply: return 2;
        case PhysicMaterialCombine::Maximum: return 3;
    }
    return 0;
}

// Gives the same result with the sides swapped, since equal ranks lead to the same formula. For
// example, 0.4 with Average against 0.8 with Maximum compares ranks 0 and 3, so Maximum decides
// and the result is 0.8.
btScalar Combine(btScalar a, btScalar b, PhysicMaterialCombine ca, PhysicMaterialCombine cb) {
    switch (Rank(ca) >= Rank(cb) ? ca : cb) {
        case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    const ObjectInfo* ia = InfoOf(a);
    const ObjectInfo* ib = InfoOf(b);
    // Without a record on both sides there is no combine mode to consult, so the plain product is
    // used.
    if (!ia || !ib) return a->getFriction() * b->getFriction();
    return Combine(a->getFriction(), b->getFriction(), ia->frictionCombine, ib->frictionCombine);
}

btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    const ObjectInfo* ia = InfoOf(a);
    const ObjectInfo* ib = InfoOf(b);
    if (!ia || !ib) return a->getRestitution() * b->getRestitution();
    return Combine(a->getRestitution(), b->getRestitution(), ia->bounceCombine, ib->bounceCombine);
}

// Compound children carry their own layers; the matrix applies per collider, not per body.
bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    // Place writes the record to the shape before the shape can enter a compound. A shape without
    // a record, or whose record has no world, is let through.
    auto* c0 = static_cast<const ColliderNative*>(s0->getUserPointer());
    auto* c1 = static_cast<const ColliderNative*>(s1->getUserPointer());
    if (!c0 || !c1 || !c0->world) return true;
    return c0->world->settings().Collides(c0->layer, c1->layer);
}

void InstallGlobalCallbacks() {
    // Stateless functions reading only the objects they are given, so sharing them is safe.
    static bool installed = false;
    // The Bullet hooks are process-wide while each world's constructor comes through here, so
    // later calls have nothing left to do.
    if (installed) return;
    installed = true;
    gCompoundChildShapePairCallback = ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = ChildPairAllowed;
    gCalculateCombinedFrictionCallback = CombinedFriction;
    gCalculateCombinedRestitutionCallback = CombinedRestitution;
}

bool PairAllowed(const ObjectInfo& a, const ObjectInfo& b) {
    if (a.empty || b.empty) return false;
    if (!a.movable && !b.movable) return false;  // static with static
    if (a.body && a.body == b.body) return false;  // a body with its own parts
    // A body made of several colliders has several layer bits, so one permitted layer is enough to
    // pass here; ChildPairAllowed then sorts out the single colliders. Testing one direction gives
    // the same answer for both orders as long as the layer matrix is symmetric.
    if (!(a.layerBits & b.collideMask)) return false;
    // Two solids need a dynamic side, because otherwise the solver could move neither: a kinematic
    // body against a wall is dropped. With a trigger involved, the movable side checked above is
    // enough.
    if (!a.trigger && !b.trigger) return a.dynamic || b.dynamic;
    return true;
}

// Once installed, this replaces Bullet's group and mask test for new pairs. Bullet stores the
// collision object as the proxy's client object, and an object without an ObjectInfo pairs with
// nothing.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const ObjectInfo* a = InfoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const ObjectInfo* b = InfoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        return a && b && PairAllowed(*a, *b);
    }
};

// Serves as the weight of a collider in a body's centre of mass. halfHeight covers the cylinder
// without its caps: radius 0.5 and halfHeight 0.5 give about 0.785 for the cylinder plus 0.524 for
// the two caps, 1.309 in all.
btScalar Volume(const ColliderNative& c) {
    constexpr btScalar pi = SIMD_PI;
    switch (c.collider->shapeType()) {
        case ColliderShape::Box: return 8 * c.halfExtents.x() * c.halfExtents.y() * c.halfExtents.z();
        case ColliderShape::Sphere: return 4.0f / 3.0f * pi * c.radius * c.radius * c.radius;
        case ColliderShape::Capsule:
        case ColliderShape::Controller:
            return pi * c.radius * c.radius * (2 * c.halfHeight) + 4.0f / 3.0f * pi * c.radius * c.radius * c.radius;
        default: break;
    }
    // Other shapes count with the volume of their bounding box in their own space, which is an
    // upper estimate for a mesh.
    btVector3 mn, mx;
    c.shape->getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 e = mx - mn;
    return e.x() * e.y() * e.z();
}

}  // namespace

bool BodyNative::Kinematic() const { return rb->isKinematic(); }

PhysicsWorld::PhysicsWorld(Scene& scene, PhysicsSettings& settings) : sceneRef(scene), config(settings) {
    InstallGlobalCallbacks();
    // Each Bullet part keeps raw pointers to the ones made before it, so the order of creation
    // matters and the world comes last.
    collisionConfig = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(collisionConfig.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      collisionConfig.get());
    // Static objects are re-boxed by hand when they move; only active ones each step.
    world->setForceUpdateAllAabbs(false);
    pairFilter = std::make_unique<PairFilter>();
    world->getPairCache()->setOverlapFilterCallback(pairFilter.get());
    appliedGravity = config.gravity;
    world->setGravity(ToBt(appliedGravity));
    matrixVersion = config.matrixVersion;
}

PhysicsWorld::~PhysicsWorld() {
    // Constraints refer to bodies, so joints go first. Each component's native pointer is cleared
    // as well, or a component that outlives this world would point at a freed record.
    for (auto& j : joints) {
        DropJoint(*j);
        PhysicsAccess::Native(*j->joint) = nullptr;
    }
    for (auto& c : colliders) {
        // A child has no object of its own in the world; it is there through its body's shape.
        if (c->object && c->placed && !c->child) world->removeCollisionObject(c->object.get());
        c->placed = false;
        PhysicsAccess::Native(*c->collider) = nullptr;
    }
    for (auto& b : bodies) {
        if (b->placed) world->removeRigidBody(b->body.get());
        b->placed = false;
        PhysicsAccess::Native(*b->rb) = nullptr;
    }
    // Bullet's world destructor walks the objects still registered with it, so it has to run while
    // the records that own them exist.
    world.reset();
    joints.clear();
    bodies.clear();
    colliders.clear();
}

void PhysicsWorld::AddCollider(Collider& collider) {
    auto rec = std::make_unique<ColliderNative>();
    rec->collider = &collider;
    rec->control = collider.Control();
    rec->world = this;
    PhysicsAccess::Native(collider) = rec.get();
    // The record lives on the heap, so this reference and the component's pointer stay valid when
    // the vector takes ownership and when it grows.
    ColliderNative& c = *rec;
    colliders.push_back(std::move(rec));
    QueueCollider(c);
}

void PhysicsWorld::RemoveCollider(ColliderNative& c) {
    Unplace(c);
    // Both lists hold raw pointers and must forget the record before the erase at the end frees
    // it. The caller's reference is dead after that.
    pending.erase(std::remove(pending.begin(), pending.end(), &c), pending.end());
    movers.erase(std::remove(movers.begin(), movers.end(), &c), movers.end());
    // Leaving the world ends its contacts without exit callbacks; coming back is a new enter.
    int id = c.collider->GetInstanceID();
    for (auto it = touching.begin(); it != touching.end();)
        it = (it->first.first == id || it->first.second == id) ? touching.erase(it) : std::next(it);
    PhysicsAccess::Native(*c.collider) = nullptr;
    auto it = std::find_if(colliders.begin(), colliders.end(), [&](auto& p) { return p.get() == &c; });
    if (it != colliders.end()) colliders.erase(it);
}

// Marks and queues; the collider stays in the world as it was until it is placed again. Without
// `geometry` the built shape may be kept, which suits a change of owner or flags.
void PhysicsWorld::InvalidateCollider(ColliderNative& c, bool geometry) {
    c.dirty = true;
    if (geometry) c.shapeDirty = true;
    QueueCollider(c);
}

void PhysicsWorld::QueueCollider(ColliderNative& c) {
    // The flag keeps a record from entering the pending list twice, however many changes arrive
    // before the next sync.
    if (!c.queued) {
        c.queued = true;
        pending.push_back(&c);
    }
    structureDirty = true;
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    auto rec = std::make_unique<BodyNative>();
    rec->rb = &rb;
    rec->control = rb.Control();
    rec->world = this;
    btScalar mass = rb.isKinematic() ? 0.0f : rb.mass();
    // The inertia is a stand-alone default of a tenth of the mass per axis, so mass 5 gives 0.5.
    // RebuildBody sets the final values once the colliders are known.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &rec->emptyShape, btVector3(1, 1, 1) * 0.1f * mass);
    rec->body = std::make_unique<btRigidBody>(info);
    rec->body->setUserPointer(&rec->info);
    rec->info.kind = ObjectKind::Body;
    rec->info.body = rec.get();
    rec->info.movable = true;
    // Marked empty until RebuildBody has looked at its parts, so PairAllowed would reject it.
    rec->info.empty = true;
    rec->body->setLinearVelocity(ToBt(PhysicsAccess::HeldVelocity(rb)));
    rec->body->setAngularVelocity(ToBt(PhysicsAccess::HeldAngularVelocity(rb)));
    if (Transform* tf = rb.transform()) rec->body->setWorldTransform(MakeTransform(tf->position(), tf->rotation()));
    PhysicsAccess::Native(rb) = rec.get();
    BodyNative& b = *rec;
    bodies.push_back(std::move(rec));
    b.dirty = true;
    structureDirty = true;
    // Colliders below may now belong to this body.
    for (Collider* c : rb.gameObject()->GetComponentsInChildren<Collider>(true))
        if (ColliderNative* n = PhysicsAccess::Native(*c); n && n->world == this) InvalidateCollider(*n, false);
    // Any joint might connect to the new body, so all of them are marked to be looked at again.
    for (auto& j : joints) j->dirty = true;
}

void PhysicsWorld::RemoveBody(BodyNative& b) {
    for (auto& j : joints)
        if (j->a == &b || j->b == &b) {
            // The constraint refers to the Bullet body and has to go before the body does. The
            // joint's record stays and is marked for another build.
            DropJoint(*j);
            j->dirty = true;
        }
    // Works on a copy because Unplace erases from these same lists. The colliders are queued again
    // and may find a body further up the hierarchy, or become static.
    auto parts = b.children;
    parts.insert(parts.end(), b.followers.begin(), b.followers.end());
    for (ColliderNative* c : parts) {
        Unplace(*c);
        InvalidateCollider(*c, false);
    }
    TakeBodyOut(b);
    // Clears the velocities AddBody would hand over, so a body added again starts at rest unless
    // new ones are set meanwhile.
    PhysicsAccess::HeldVelocity(*b.rb) = Vector3::zero();
    PhysicsAccess::HeldAngularVelocity(*b.rb) = Vector3::zero();
    PhysicsAccess::Native(*b.rb) = nullptr;
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.get() == &b; });
    if (it != bodies.end()) bodies.erase(it);
    structureDirty = true;
}

void PhysicsWorld::InvalidateBody(BodyNative& b, bool partsToo) {
    // Taking the body out leaves its lists of children and followers intact, so RebuildBody can
    // put it back with the same parts.
    TakeBodyOut(b);
    if (!partsToo) return;
    // Kinematic or not decides where concave parts and meshes go.
    auto parts = b.children;
    parts.insert(parts.end(), b.followers.begin(), b.followers.end());
    for (ColliderNative* c : parts) InvalidateCollider(*c, c->collider->shapeType() == ColliderShape::Mesh);
}

void PhysicsWorld::AddJoint(Joint& joint) {
    auto rec = std::make_unique<JointNative>();
    rec->joint = &joint;
    rec->control = joint.Control();
    rec->world = this;
    PhysicsAccess::Native(joint) = rec.get();
    joints.push_back(std::move(rec));
    structureDirty = true;
}

void PhysicsWorld::RemoveJoint(JointNative& j) {
    // The constraint leaves the world before its record is freed. Nothing else depends on a joint,
    // so no sync is requested.
    DropJoint(j);
    PhysicsAccess::Native(*j.joint) = nullptr;
    auto it = std::find_if(joints.begin(), joints.end(), [&](auto& p) { return p.get() == &j; });
    if (it != joints.end()) joints.erase(it);
}

void PhysicsWorld::InvalidateJoint(JointNative& j) {
    j.dirty = true;
    structureDirty = true;
}

// Joints leave before bodies and bodies before colliders, so a departing body does not mark a
// departing joint for rebuilding. The loops run backwards because each removal erases from the
// vector being walked, and the component is saved first because removal frees its record.
std::vector<Component*> PhysicsWorld::TakeStrays() {
    std::vector<Component*> strays;
    auto away = [&](const Component* c) { return c->gameObject() && c->gameObject()->scene() != &sceneRef; };
    for (size_t i = joints.size(); i-- > 0;)
        if (away(joints[i]->joint)) {
            strays.push_back(joints[i]->joint);
            RemoveJoint(*joints[i]);
        }
    for (size_t i = bodies.size(); i-- > 0;)
        if (away(bodies[i]->rb)) {
            strays.push_back(bodies[i]->rb);
            RemoveBody(*bodies[i]);
        }
    for (size_t i = colliders.size(); i-- > 0;)
        if (away(colliders[i]->collider)) {
            strays.push_back(colliders[i]->collider);
            RemoveCollider(*colliders[i]);
        }
    return strays;
}

// Searches from the collider's own object upwards and takes the nearest body with a live record in
// this world. A body without one is passed over, so an outer body can own the collider instead.
// Controllers have no owner.
BodyNative* PhysicsWorld::ResolveOwner(const ColliderNative& c) const {
    if (c.collider->shapeType() == ColliderShape::Controller) return nullptr;
    for (GameObject* g = c.collider->gameObject(); g; g = g->ParentObject()) {
        Rigidbody* rb = g->GetComponent<Rigidbody>();
        if (!rb) continue;
        BodyNative* n = PhysicsAccess::Native(*rb);
        if (n && n->world == this && n->Alive()) return n;
    }
    return nullptr;
}

// The pose holds no scale: the centre is scaled by TransformPoint, and the size goes into the
// shape through BuildShape.
btTransform PhysicsWorld::ColliderFrame(const ColliderNative& c) const {
    const Transform* tf = c.collider->transform();
    Vector3 pos = tf->TransformPoint(PhysicsAccess::Center(*c.collider));
    // A controller's capsule stays upright whatever its object's rotation.
    if (c.collider->shapeType() == ColliderShape::Controller) return btTransform(btQuaternion::getIdentity(), ToBt(pos));
    return MakeTransform(pos, tf->rotation());
}

// Bullet places a body by its centre of mass, not by the transform's origin. With comOffset (0, 1,
// 0), position (2, 0, 0) and a quarter turn about z, the offset turns into (-1, 0, 0) and the body
// frame sits at (1, 0, 0).
btTransform PhysicsWorld::BodyFrame(const BodyNative& b, const Vector3& position, const Quaternion& rotation) const {
    btQuaternion q = ToBt(rotation);
    return btTransform(q, ToBt(position) + quatRotate(q, b.comOffset));
}

// Needs c.layer, c.body and the geometry to be settled first, as Place does. Layer 3, for example,
// becomes bit value 8.
void PhysicsWorld::UpdateObjectInfo(ColliderNative& c) {
    ObjectInfo& info = c.info;
    bool controller = c.collider->shapeType() == ColliderShape::Controller;
    info.kind = controller ? ObjectKind::Controller : (c.body ? ObjectKind::Follower : ObjectKind::Static);
    info.collider = &c;
    info.body = c.body;
    // False even for a follower of a dynamic body, because the solver does not push these separate
    // objects.
    info.dynamic = false;
    info.movable = info.kind != ObjectKind::Static;
    info.trigger = !controller && c.collider->isTrigger();
    info.empty = !c.hasGeometry;
    info.layerBits = 1u << c.layer;
    info.collideMask = config.CollideMask(info.layerBits);
    info.frictionCombine = c.collider->sharedMaterial().frictionCombine;
    info.bounceCombine = c.collider->sharedMaterial().bounceCombine;
}

// Expects a record that is not placed: it appends to the owner's lists and adds to the world
// without looking for an earlier placement. A dead collider, or one without geometry, stays
// unplaced.
void PhysicsWorld::Place(ColliderNative& c) {
    Collider& col = *c.collider;
    if (!c.Alive() || !col.gameObject()) return;
    Transform* tf = col.transform();
    // The layer is used as a shift count in a 32-bit mask, so it has to lie between 0 and 31; 40
    // becomes 31.
    c.layer = std::clamp(col.gameObject()->layer, 0, 31);
    BodyNative* owner = ResolveOwner(c);
    btVector3 scale = AbsVec(ToBt(tf->lossyScale()));
    // Bullet does not simulate moving triangle meshes, so a mesh under a non-kinematic body
    // becomes a convex hull even if it is not marked convex. Gaining or losing such an owner
    // therefore rebuilds the shape.
    bool wantHull = col.shapeType() == ColliderShape::Mesh &&
                    (static_cast<const MeshCollider&>(col).convex() || (owner && !owner->Kinematic()));
    if (c.shapeDirty || !NearlyEqual(scale, c.builtScale, 1e-6f) || wantHull != c.usesHull) {
        c.usesHull = wantHull;
        BuildShape(c, scale);
        c.shapeDirty = false;
    }
    c.version = tf->Version();
    if (!c.hasGeometry) return;
    c.shape->setUserPointer(&c);

    if (owner && !col.isTrigger() && !c.concave) {
        c.child = true;
        c.body = owner;
        owner->children.push_back(&c);
        // The body's shape no longer matches its list of parts, so it leaves the world and is
        // marked for RebuildBody, which brings this collider in.
        TakeBodyOut(*owner);
        c.placed = true;
        return;
    }

    if (!c.object) c.object = std::make_unique<btCollisionObject>();
    btCollisionObject* obj = c.object.get();
    obj->setCollisionShape(c.shape.get());
    c.body = owner;
    if (owner) owner->followers.push_back(&c);
    // The broadphase may ask PairFilter about overlaps during addCollisionObject, so the info and
    // the user pointer have to be complete before that call.
    UpdateObjectInfo(c);
    obj->setUserPointer(&c.info);
    int flags = 0;
    switch (c.info.kind) {
        case ObjectKind::Static: flags = btCollisionObject::CF_STATIC_OBJECT; break;
        case ObjectKind::Follower:
        case ObjectKind::Controller: flags = btCollisionObject::CF_KINEMATIC_OBJECT; break;
        case ObjectKind::Body: break;
    }
    // Bullet still reports the contacts of such an object but does not push anything apart.
    if (c.info.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    // Static solids need no narrow phase of their own; triggers stay awake to see sleeping bodies.
    if (c.info.kind == ObjectKind::Static && !c.info.trigger) obj->forceActivationState(ISLAND_SLEEPING);
    else obj->forceActivationState(DISABLE_DEACTIVATION);
    obj->setFriction(col.sharedMaterial().dynamicFriction);
    obj->setRestitution(col.sharedMaterial().bounciness);
    obj->setWorldTransform(ColliderFrame(c));
    obj->setInterpolationWorldTransform(obj->getWorldTransform());
    c.local.setIdentity();
    world->addCollisionObject(obj, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    c.placed = true;
    if (c.info.kind == ObjectKind::Static && !c.info.trigger) {
        btVector3 mn, mx;
        obj->getCollisionShape()->getAabb(obj->getWorldTransform(), mn, mx);
        // Sleeping bodies do not notice a new solid by themselves, so those around it are woken.
        WakeAround(mn, mx);
    }
    if (c.info.kind == ObjectKind::Controller && !c.mover) {
        c.mover = true;
        movers.push_back(&c);
    }
}

void PhysicsWorld::Unplace(ColliderNative& c) {
    if (c.mover) {
        c.mover = false;
        movers.erase(std::remove(movers.begin(), movers.end(), &c), movers.end());
    }
    if (!c.placed) {
        // A record that was not placed can still name an owner, and the pointer is cleared so it
        // cannot outlast that body.
        c.body = nullptr;
        return;
    }
    if (c.child) {
        BodyNative& b = *c.body;
        b.children.erase(std::remove(b.children.begin(), b.children.end(), &c), b.children.end());
        // The body's shape still contains this collider, so the body has to leave the world until
        // it is rebuilt without it.
        TakeBodyOut(b);
        c.child = false;
        c.childIndex = -1;
    } else if (c.object) {
        btCollisionObject* obj = c.object.get();
        btVector3 mn, mx;
        // The bounds are measured while the object is still in place, because they are needed
        // after its removal.
        obj->getCollisionShape()->getAabb(obj->getWorldTransform(), mn, mx);
        bool solidStatic = c.info.kind == ObjectKind::Static && !c.info.trigger;
        world->removeCollisionObject(obj);
        if (c.body) c.body->followers.erase(std::remove(c.body->followers.begin(), c.body->followers.end(), &c),
                                            c.body->followers.end());
        // Whatever slept on it must fall.
        if (solidStatic) WakeAround(mn, mx);
    }
    c.body = nullptr;
    c.placed = false;
}

// Can be called repeatedly. The switch to the empty shape comes after the removal and keeps the
// body from pointing at a collider shape that may be freed before the rebuild. Velocities stay in
// the Bullet body.
void PhysicsWorld::TakeBodyOut(BodyNative& b) {
    if (b.placed) {
        world->removeRigidBody(b.body.get());
        b.placed = false;
    }
    b.body->setCollisionShape(&b.emptyShape);
    b.dirty = true;
    structureDirty = true;
}

// Derives everything from the component, its transform and the placed children, then adds the body
// to the world again. A body that is not alive stays out and dirty.
void PhysicsWorld::RebuildBody(BodyNative& b) {
    TakeBodyOut(b);
    if (!b.Alive()) return;
    Rigidbody& rb = *b.rb;
    Transform* tf = rb.transform();
    Vector3 pos = tf->position();
    btQuaternion rot = ToBt(tf->rotation());

    std::vector<btTransform> frames;
    frames.reserve(b.children.size());
    for (ColliderNative* c : b.children) frames.push_back(ColliderFrame(*c));
    btVector3 com(0, 0, 0);
    if (PhysicsAccess::HasCustomCenterOfMass(rb)) {
        com = ToBt(PhysicsAccess::CustomCenterOfMass(rb));
    } else if (!b.children.empty()) {
        btScalar total = 0;
        for (size_t i = 0; i < b.children.size(); ++i) {
            // The lower limit keeps the total above zero when the colliders are flat. Volumes 1 at
            // x = 0 and 3 at x = 4 put the centre at 12 / 4 = 3.
            btScalar w = std::max<btScalar>(Volume(*b.children[i]), 1e-9f);
            com += quatRotate(rot.inverse(), frames[i].getOrigin() - ToBt(pos)) * w;
            total += w;
        }
        com /= total;
    }
    b.comOffset = com;
    btTransform bodyFrame(rot, ToBt(pos) + quatRotate(rot, com));
    btTransform inverse = bodyFrame.inverse();

    btCollisionShape* shape = &b.emptyShape;
    std::unique_ptr<btCompoundShape> compound;
    if (!b.children.empty()) {
        for (size_t i = 0; i < b.children.size(); ++i) {
            // Children are stored relative to the centre of mass, so moving that centre leaves
            // them at the same place in the world. The index matches the order in which they are
            // added to the compound.
            b.children[i]->local = inverse * frames[i];
            b.children[i]->childIndex = static_cast<int>(i);
        }
        // A lone collider centred on the body needs no compound, so its own shape is used
        // directly. Its local pose is snapped to exact identity because the test may allow a small
        // deviation.
        if (b.children.size() == 1 && IsIdentity(b.children[0]->local)) {
            b.children[0]->local.setIdentity();
            shape = b.children[0]->shape.get();
        } else {
            // The first argument turns on Bullet's bounding volume tree, used here for more than
            // eight children.
            compound = std::make_unique<btCompoundShape>(b.children.size() > 8, static_cast<int>(b.children.size()));
            for (ColliderNative* c : b.children) compound->addChildShape(c->local, c->shape.get());
            shape = compound.get();
        }
    }
    b.body->setCollisionShape(shape);
    b.compound = std::move(compound);

    bool kinematic = rb.isKinematic();
    int flags = b.body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE |
                  btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        b.body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        btScalar mass = rb.mass();
        btVector3 inertia(1, 1, 1);
        if (b.children.empty()) inertia *= 0.1f * mass;
        else shape->calculateLocalInertia(mass, inertia);
        b.body->setMassProps(mass, inertia);
    }
    bool touches = !b.children.empty() && rb.detectCollisions();
    if (!touches) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // setMassProps with zero mass turns on Bullet's static flag. Writing the flags prepared above
    // after it leaves a kinematic body kinematic and not static.
    b.body->setCollisionFlags(flags);
    b.body->updateInertiaTensor();
    b.body->setWorldTransform(bodyFrame);
    b.body->setInterpolationWorldTransform(bodyFrame);

    RigidbodyConstraints k = rb.constraints();
    // A frozen axis gets factor 0, which cancels the solver's pushes along it; freezing only
    // position Y gives a linear factor of (1, 0, 1).
    auto axis = [&](RigidbodyConstraints f) { return HasFlag(k, f) ? 0.0f : 1.0f; };
    b.body->setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX),
                                      axis(RigidbodyConstraints::FreezePositionY),
                                      axis(RigidbodyConstraints::FreezePositionZ)));
    b.body->setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX),
                                       axis(RigidbodyConstraints::FreezeRotationY),
                                       axis(RigidbodyConstraints::FreezeRotationZ)));
    b.body->setSleepingThresholds(kLinearSleep, kAngularSleep);

    ObjectInfo& info = b.info;
    info.dynamic = !kinematic;
    info.empty = !touches;
    info.layerBits = 0;
    // The bits of all children are merged, so layers 3 and 5 give 8 + 32 = 40. Without children
    // the body's own object supplies the layer.
    for (ColliderNative* c : b.children) info.layerBits |= 1u << c->layer;
    if (!info.layerBits) info.layerBits = 1u << std::clamp(rb.gameObject()->layer, 0, 31);
    info.collideMask = config.CollideMask(info.layerBits);
    // Bullet keeps one friction and one bounce value per body, so the first child's material
    // speaks for all of them.
    const PhysicMaterial material = b.children.empty() ? PhysicMaterial() : b.children[0]->collider->sharedMaterial();
    info.frictionCombine = material.frictionCombine;
    info.bounceCombine = material.bounceCombine;
    b.body->setFriction(material.dynamicFriction);
    b.body->setRestitution(material.bounciness);

    world->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (kinematic) {
        b.body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Bullet ignores ordinary state changes while deactivation is disabled, so a body that was
        // kinematic has to be forced out of that state before it can sleep again.
        if (b.body->getActivationState() == DISABLE_DEACTIVATION) b.body->forceActivationState(ACTIVE_TAG);
        b.body->activate(true);
    }
    // Has to follow addRigidBody, which may assign the world's gravity to the body, and
    // setMassProps, since Bullet turns gravity into a force using the mass.
    ApplyGravity(b);
    b.dampingDt = -1.0f;
    b.placed = true;
    b.dirty = false;
    b.version = tf->Version();
    for (ColliderNative* c : b.children) c->version = c->collider->transform()->Version();
}

// The flag stops Bullet from giving the body the world's gravity when it is added or when that
// gravity changes; setting zero removes what it already had.
void PhysicsWorld::ApplyGravity(BodyNative& b) {
    if (b.rb->useGravity() && !b.Kinematic()) {
        b.body->setFlags(b.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.body->setGravity(ToBt(config.gravity));
    } else {
        b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.body->setGravity(btVector3(0, 0, 0));
    }
}
}  // namespace engine
