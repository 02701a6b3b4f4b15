/*
 * Builds, releases and drives joints between two bodies, or between a body and a point in the
 * world. BuildJoint resolves both ends and stores the anchors in body space; a joint that is not a
 * spring becomes a Bullet fixed constraint. Springs get no constraint, and ApplySprings pushes
 * their bodies with impulses instead. DropJoint undoes either kind and also runs at the start of
 * each build.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/SpringJoint.h"
#include "engine/scene/Transform.h"
#include "physics/BulletMath.h"
#include "physics/PhysicsAccess.h"
#include "physics/PhysicsWorld.h"

namespace engine {

void PhysicsWorld::BuildJoint(JointNative& j) {
    DropJoint(j);
    // Cleared before the checks, so a build that gives up leaves it false as well, with built
    // still false.
    j.dirty = false;
    Joint& joint = *j.joint;
    if (!j.control || j.control->destroyed) return;
    Rigidbody* own = joint.body();
    BodyNative* a = own ? PhysicsAccess::Native(*own) : nullptr;
    if (!a || a->world != this || !a->placed) {
        // Logged once per joint until warned is reset, however many builds fail.
        if (!j.warned) {
            j.warned = true;
            Log::Error("The joint on '" + joint.GetName() + "' needs an active Rigidbody on the same object", &joint);
        }
        return;
    }
    Rigidbody* other = joint.connectedBody();
    if (other && other->IsDestroyed()) other = nullptr;
    BodyNative* b = other ? PhysicsAccess::Native(*other) : nullptr;
    // An unusable partner, or the joint's own body, is treated as no partner: the joint then holds
    // on to the world.
    if (b && (b->world != this || !b->placed || b == a)) b = nullptr;

    Vector3 worldAnchor = own->transform()->TransformPoint(joint.anchor());
    // Places the connected anchor where the own anchor is now, so the two ends start at the same
    // point.
    if (joint.autoConfigureConnectedAnchor()) {
        Vector3 connected = b ? other->transform()->InverseTransformPoint(worldAnchor) : worldAnchor;
        joint.connectedAnchorValue = connected;
    }
    // Without a partner the connected anchor is already a world position.
    Vector3 worldConnected = b ? other->transform()->TransformPoint(joint.connectedAnchor()) : joint.connectedAnchor();
    j.a = a;
    j.b = b;
    // Anchors are kept relative to the Bullet bodies, whose frames need not match the transforms,
    // so later steps can follow them from the body pose alone.
    j.localA = a->body->getWorldTransform().inverse() * ToBt(worldAnchor);
    j.localB = b ? b->body->getWorldTransform().inverse() * ToBt(worldConnected) : ToBt(worldConnected);

    if (dynamic_cast<SpringJoint*>(&joint)) {
        // A spring adds no constraint that could switch off collisions between the two, so both
        // directions are set by hand.
        if (b && !joint.enableCollision()) {
            a->body->setIgnoreCollisionCheck(b->body.get(), true);
            b->body->setIgnoreCollisionCheck(a->body.get(), true);
        }
    } else {
        btTransform frameA(btQuaternion::getIdentity(), j.localA);
        btRigidBody& rbB = b ? *b->body : btTypedConstraint::getFixedBody();
        // Chosen so that both frames coincide in the current pose. The constraint starts satisfied
        // and holds the bodies as they stand; localB plays no part in it.
        btTransform frameB = rbB.getWorldTransform().inverse() * a->body->getWorldTransform() * frameA;
        j.constraint = std::make_unique<btFixedConstraint>(*a->body, rbB, frameA, frameB);
        world->addConstraint(j.constraint.get(), !joint.enableCollision());
    }
    a->body->activate(true);
    if (b && !b->Kinematic()) b->body->activate(true);
    j.built = true;
}

void PhysicsWorld::DropJoint(JointNative& j) {
    // What the joint held may be asleep and must now move on its own.
    if (j.a && !j.a->Kinematic()) j.a->body->activate(true);
    if (j.b && !j.b->Kinematic()) j.b->body->activate(true);
    // The world keeps a plain pointer to the constraint, so it must be removed there before it is
    // destroyed.
    if (j.constraint) {
        world->removeConstraint(j.constraint.get());
        j.constraint.reset();
    }
    if (j.built && j.a && j.b) {
        j.a->body->setIgnoreCollisionCheck(j.b->body.get(), false);
        j.b->body->setIgnoreCollisionCheck(j.a->body.get(), false);
    }
    // Comes last, since waking the bodies and restoring their collisions need both pointers.
    j.a = j.b = nullptr;
    j.built = false;
}

void PhysicsWorld::ApplySprings(float dt) {
    if (dt <= 0) return;
    for (auto& jp : joints) {
        JointNative& j = *jp;
        // Built without a constraint means a spring, which is what makes the cast below valid.
        if (!j.built || j.constraint || !j.a) continue;
        auto* spring = static_cast<SpringJoint*>(j.joint);
        btRigidBody& A = *j.a->body;
        btRigidBody* B = j.b ? j.b->body.get() : nullptr;
        bool dynA = !j.a->Kinematic();
        bool dynB = B && !j.b->Kinematic();
        if (!dynA && !dynB) continue;
        btVector3 pA = A.getWorldTransform() * j.localA;
        btVector3 pB = B ? B->getWorldTransform() * j.localB : j.localB;
        btVector3 d = pA - pB;
        btScalar dist = d.length();
        // The limits are forced into order. With limits 1 and 3, a distance of 5 gives x = 2, 0.4
        // gives x = -0.6, and 2 lies in the slack zone, where neither spring nor damper acts.
        btScalar minD = std::max(0.0f, spring->minDistance());
        btScalar maxD = std::max(minD, spring->maxDistance());
        btScalar x;
        if (dist > maxD) x = dist - maxD;
        else if (dist < minD) x = dist - minD;
        else continue;
        if (dist < 1e-6f) continue;  // no direction to push along
        btVector3 n = d / dist;
        btVector3 rA = pA - A.getCenterOfMassPosition();
        btVector3 rB = B ? pB - B->getCenterOfMassPosition() : btVector3(0, 0, 0);
        // Sums how easily each dynamic side yields along n, by shifting and by turning about its
        // centre of mass. A kinematic side adds nothing, as if infinitely heavy.
        btScalar w = 0;
        if (dynA) w += A.getInvMass() + rA.cross(n).dot(A.getInvInertiaTensorWorld() * rA.cross(n));
        if (dynB) w += B->getInvMass() + rB.cross(n).dot(B->getInvInertiaTensorWorld() * rB.cross(n));
        if (w <= 0) continue;
        btScalar m = 1.0f / w;
        // Positive while the anchors move apart. A kinematic partner's own motion counts here too.
        btScalar v = (A.getVelocityInLocalPoint(rA) - (B ? B->getVelocityInLocalPoint(rB) : btVector3(0, 0, 0))).dot(n);
        btScalar k = std::max(0.0f, spring->spring());
        btScalar c = std::max(0.0f, spring->damper());
        // Implicit Euler on the separation: stable for any stiffness and step.
        btScalar vNext = (v - dt * k * x / m) / (1 + dt * c / m + dt * dt * k / m);
        btScalar impulse = m * (vNext - v);
        if (dynA) {
            A.activate(true);
            A.applyImpulse(n * impulse, rA);
        }
        if (dynB) {
            B->activate(true);
            B->applyImpulse(-n * impulse, rB);
        }
    }
}

}  // namespace engine
