/*
 * Keeps scene transforms and the Bullet world in agreement, in both directions. An outside move
 * shows as a transform version that differs from the one stored in the record, so code here that
 * writes a transform also stores the new version. Changes that need a rebuild mark records dirty
 * and are carried out by SyncStructure. Step brings structure and poses up to date, feeds in
 * velocities and kinematic targets, simulates, writes poses back and then gathers contacts.
 * PrepareForQuery runs just the syncing part.
 */
#include "physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "physics/BulletMath.h"
#include "physics/PhysicsAccess.h"

namespace engine {

// Works in dependency order: colliders, then the bodies that carry them, then the joints that link
// bodies. Work flagged during one pass is taken up by the next; after four passes the rest stays
// flagged for a later call.
void PhysicsWorld::SyncStructure() {
    if (matrixVersion != config.matrixVersion) {
        matrixVersion = config.matrixVersion;
        // Pairs were filtered with the old matrix: put everything in afresh.
        for (auto& c : colliders) InvalidateCollider(*c, false);
    }
    for (int pass = 0; pass < 4 && structureDirty; ++pass) {
        structureDirty = false;
        std::vector<ColliderNative*> list;
        // The swap leaves pending empty, so colliders queued during this pass land on a fresh list
        // instead of growing the one being walked.
        list.swap(pending);
        for (ColliderNative* c : list) c->queued = false;
        for (ColliderNative* c : list)
            if (c->dirty) Unplace(*c);
        for (ColliderNative* c : list)
            if (c->dirty) {
                // Cleared before Place, so a mark set while placing is not lost.
                c->dirty = false;
                Place(*c);
            }
        for (auto& b : bodies)
            if (b->dirty) RebuildBody(*b);
        for (auto& j : joints)
            if (j->dirty) BuildJoint(*j);
    }
}

// Returns true when the collider or its body had to be taken out for a rebuild, false when it is
// still in place.
bool PhysicsWorld::CheckChildMoved(BodyNative& b, ColliderNative& c) {
    Transform* tf = c.collider->transform();
    unsigned long long v = tf->Version();
    if (v == c.version) return false;
    c.version = v;
    // Scale is baked into the shape, so a new scale needs a rebuild just as a new owner does.
    if (ResolveOwner(c) != &b || !NearlyEqual(AbsVec(ToBt(tf->lossyScale())), c.builtScale, 1e-6f)) {
        InvalidateCollider(c, false);
        return true;
    }
    // The body's pose must already be current here. If the collider merely rode along with its
    // body, the local pose comes out unchanged and nothing more is done.
    btTransform local = b.body->getWorldTransform().inverse() * ColliderFrame(c);
    if (NearlyEqual(local, c.local)) return false;
    if (b.compound && b.body->getCollisionShape() == b.compound.get()) {
        b.compound->updateChildTransform(c.childIndex, local, true);
        c.local = local;
        b.body->activate(true);
        world->updateSingleAabb(b.body.get());
        return false;
    }
    TakeBodyOut(b);  // a direct shape cannot carry an offset
    return true;
}

// Moves a collider that has its own collision object: a static one, or a follower of a body.
void PhysicsWorld::MoveStandalone(ColliderNative& c) {
    Transform* tf = c.collider->transform();
    c.version = tf->Version();
    if (ResolveOwner(c) != c.body || !NearlyEqual(AbsVec(ToBt(tf->lossyScale())), c.builtScale, 1e-6f)) {
        InvalidateCollider(c, false);
        return;
    }
    btCollisionObject* obj = c.object.get();
    // The old bounds are taken before the move, so that sleeping bodies at the place being left
    // wake up too, such as a crate whose floor slides away.
    btVector3 oldMin, oldMax;
    obj->getCollisionShape()->getAabb(obj->getWorldTransform(), oldMin, oldMax);
    obj->setWorldTransform(ColliderFrame(c));
    world->updateSingleAabb(obj);
    if (c.info.kind == ObjectKind::Static) {
        if (!c.info.trigger) {
            btVector3 mn, mx;
            obj->getCollisionShape()->getAabb(obj->getWorldTransform(), mn, mx);
            WakeAround(oldMin, oldMax);
            WakeAround(mn, mx);
        }
        // Listed once, so that the lighter sync before queries checks this collider from now on.
        if (!c.mover) {
            c.mover = true;
            movers.push_back(&c);
        }
    }
}

// With everything false, the scan for layer changes and destroyed components is skipped, and of
// the static colliders just the known movers are checked. Bodies go first, because children and
// followers are placed relative to them.
void PhysicsWorld::SyncTransforms(bool everything) {
    if (everything) {
        // Layer changes and destroyed components, which no version tells about.
        for (auto& c : colliders) {
            if (!c->placed) continue;
            if (!c->Alive()) {
                Unplace(*c);
                continue;
            }
            if (c->collider->gameObject()->layer != c->layer) InvalidateCollider(*c, false);
        }
        for (auto& b : bodies)
            if (b->placed && !b->Alive()) TakeBodyOut(*b);
        if (structureDirty) SyncStructure();
    }
    for (auto& bp : bodies) {
        BodyNative& b = *bp;
        if (!b.placed) continue;
        Transform* tf = b.rb->transform();
        unsigned long long v = tf->Version();
        if (v != b.version) {
            b.version = v;
            btTransform frame = BodyFrame(b, tf->position(), tf->rotation());
            b.body->setWorldTransform(frame);
            // Bullet derives a kinematic body's velocity from the gap between these two poses.
            // Setting both makes this a jump that pushes nothing.
            b.body->setInterpolationWorldTransform(frame);
            if (!b.Kinematic()) b.body->activate(true);
            world->updateSingleAabb(b.body.get());
        }
        // CheckChildMoved can take the whole body out, hence the test of b.placed on each round.
        for (size_t i = 0; i < b.children.size() && b.placed; ++i) CheckChildMoved(b, *b.children[i]);
        // Walks a copy, so the loop holds up if MoveStandalone leads to a change in b.followers.
        auto followers = b.followers;
        for (ColliderNative* f : followers)
            if (f->collider->transform()->Version() != f->version) MoveStandalone(*f);
    }
    if (everything) {
        for (auto& c : colliders)
            if (c->placed && c->object && !c->body && c->collider->transform()->Version() != c->version)
                MoveStandalone(*c);
    } else {
        auto list = movers;
        for (ColliderNative* c : list)
            if (c->placed && c->object && !c->body && c->collider->transform()->Version() != c->version)
                MoveStandalone(*c);
    }
    if (structureDirty) SyncStructure();
}

void PhysicsWorld::PrepareForQuery() {
    SyncStructure();
    if (!config.autoSyncTransforms) return;
    // A static collider moved for the first time is only found by looking at all of them; do that
    // once per change of any transform, so repeated queries in between stay cheap.
    unsigned long long changes = Transform::ChangeCount();
    // Two raycasts with no transform change between them cost one full scan; the second takes the
    // lighter path.
    SyncTransforms(changes != queriedAtChange);
    queriedAtChange = changes;
}

void PhysicsWorld::WakeAround(const btVector3& aabbMin, const btVector3& aabbMax) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (auto* body = btRigidBody::upcast(obj); body && !body->isStaticOrKinematicObject()) body->activate(true);
            return true;
        }
    } waker;
    // Widens the box so that bodies resting just outside the bounds are reached as well.
    btVector3 margin(0.05f, 0.05f, 0.05f);
    broadphase->aabbTest(aabbMin - margin, aabbMax + margin, waker);
}

void PhysicsWorld::TeleportBody(BodyNative& b, const Vector3& position, const Quaternion& rotation) {
    Transform* tf = b.rb->transform();
    tf->SetPosition(position);
    tf->SetRotation(rotation);
    // An unplaced body gets just its transform changed; b.version stays old, so the move still
    // shows as new later.
    if (!b.placed) return;
    btTransform frame = BodyFrame(b, tf->position(), tf->rotation());
    b.body->setWorldTransform(frame);
    b.body->setInterpolationWorldTransform(frame);
    if (!b.Kinematic()) b.body->activate(true);
    world->updateSingleAabb(b.body.get());
    b.version = tf->Version();
    // The children moved along with the body, so their versions are noted to spare the next sync a
    // check. Followers are separate objects and have to be moved one by one.
    for (ColliderNative* c : b.children) c->version = c->collider->transform()->Version();
    auto followers = b.followers;
    for (ColliderNative* f : followers) MoveStandalone(*f);
}

void PhysicsWorld::PlaceController(ColliderNative& c, const Vector3& worldCenter) {
    Transform* tf = c.collider->transform();
    // World-space step from the transform's origin to the capsule centre. With a centre of (0, 1,
    // 0), no rotation and unit scale, a worldCenter at y = 3 puts the transform at y = 2.
    Vector3 offset = tf->TransformPoint(PhysicsAccess::Center(*c.collider)) - tf->position();
    tf->SetPosition(worldCenter - offset);
    c.version = tf->Version();
    if (c.object && c.placed) {
        // The identity rotation keeps the capsule upright however the transform is turned.
        c.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(worldCenter)));
        world->updateSingleAabb(c.object.get());
    }
}

void PhysicsWorld::ApplyBodySettings(BodyNative& b, float dt) {
    // The result is cached per step length, so a new drag at the same dt is not picked up here
    // until dampingDt is reset.
    if (b.dampingDt == dt) return;
    b.dampingDt = dt;
    auto toBullet = [dt](float drag) -> btScalar {
        // Bullet scales velocity by (1 - d)^dt per step; we want 1 - drag * dt.
        float f = std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
        // Drag 2 at dt 0.02 gives f = 0.96 and a damping of 1 - 0.96^50, about 0.87; Bullet's own
        // power of dt turns that back into 0.96 per step.
        if (f <= 0.0f || dt <= 0.0f) return 1.0f;
        return 1.0f - std::pow(f, 1.0f / dt);
    };
    b.body->setDamping(toBullet(std::max(0.0f, b.rb->drag())), toBullet(std::max(0.0f, b.rb->angularDrag())));
}

void PhysicsWorld::Step(float dt, std::vector<ContactEvent>& events) {
    SyncStructure();
    SyncTransforms(true);
    if (!(appliedGravity == config.gravity)) {
        appliedGravity = config.gravity;
        world->setGravity(ToBt(appliedGravity));
        for (auto& b : bodies)
            if (b->placed && !b->Kinematic() && b->rb->useGravity()) b->body->activate(true);
    }
    if (appliedBounce != config.bounceThreshold) {
        appliedBounce = config.bounceThreshold;
        world->getSolverInfo().m_restitutionVelocityThreshold = appliedBounce;
    }
    for (auto& bp : bodies) {
        BodyNative& b = *bp;
        if (!b.placed) continue;
        btRigidBody& body = *b.body;
        if (b.Kinematic()) {
            b.preVelocity.setZero();
            if (b.hasMovePosition || b.hasMoveRotation) {
                const btTransform& now = body.getWorldTransform();
                btQuaternion q = b.hasMoveRotation ? b.moveRotation : now.getRotation();
                // Bullet's origin is the centre of mass, while movePosition is for the transform's
                // origin, so the offset is added after turning it by the new rotation. With a
                // rotation alone, the centre of mass stays put.
                btVector3 origin = b.hasMovePosition ? b.movePosition + quatRotate(q, b.comOffset) : now.getOrigin();
                btTransform target(q, origin);
                if (dt > 0) b.preVelocity = (target.getOrigin() - now.getOrigin()) / dt;
                // Bullet derives the pushing velocity from the old and the new pose.
                body.setWorldTransform(target);
            }
            continue;
        }
        ApplyBodySettings(b, dt);
        if (!b.pendingAngularAcceleration.isZero()) {
            // The angular factor keeps locked axes from being spun up. The request counts for one
            // step and is then cleared.
            body.setAngularVelocity(body.getAngularVelocity() + b.pendingAngularAcceleration * dt * body.getAngularFactor());
            b.pendingAngularAcceleration.setZero();
            body.activate(true);
        }
        btScalar maxW = std::max(0.0f, b.rb->maxAngularVelocity());
        btVector3 w = body.getAngularVelocity();
        if (w.length2() > maxW * maxW && w.length2() > 0) body.setAngularVelocity(w * (maxW / w.length()));
        // Remembered so that a body falling asleep during the step still gets its final pose
        // written back.
        b.wasActive = body.isActive();
        b.preVelocity = body.getLinearVelocity();
    }
    ApplySprings(dt);
    // Zero substeps makes Bullet advance by exactly dt in one go, without interpolating.
    world->stepSimulation(dt, 0, dt);
    WriteBack();
    GatherContacts(events);
}

void PhysicsWorld::WriteBack() {
    for (auto& bp : bodies) {
        BodyNative& b = *bp;
        if (!b.placed || !b.Alive()) continue;
        bool write;
        if (b.Kinematic()) {
            // Move targets last for one step. Without one, a kinematic body follows its transform
            // and has nothing to write.
            write = b.hasMovePosition || b.hasMoveRotation;
            b.hasMovePosition = b.hasMoveRotation = false;
        } else {
            write = b.wasActive || b.body->isActive();
            btScalar maxW = std::max(0.0f, b.rb->maxAngularVelocity());
            btVector3 w = b.body->getAngularVelocity();
            if (w.length2() > maxW * maxW && w.length2() > 0) b.body->setAngularVelocity(w * (maxW / w.length()));
        }
        if (!write) continue;
        const btTransform& t = b.body->getWorldTransform();
        btQuaternion q = t.getRotation();
        Transform* tf = b.rb->transform();
        // Undoes the centre of mass offset: with an offset of (0, 1, 0) and no rotation, a body at
        // y = 3 puts the transform at y = 2.
        tf->SetPosition(FromBt(t.getOrigin() - quatRotate(q, b.comOffset)));
        tf->SetRotation(FromBt(q));
        // Without this the next sync would take the write for an outside move and wake the body
        // again.
        b.version = tf->Version();
        world->updateSingleAabb(b.body.get());
        for (ColliderNative* c : b.children) c->version = c->collider->transform()->Version();
        auto followers = b.followers;
        for (ColliderNative* f : followers) MoveStandalone(*f);
    }
}
}  // namespace engine
