#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "physics/BulletMath.h"
#include "physics/PhysicsLookup.h"

namespace engine {

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

btVector3 Factor(RigidbodyConstraints k, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return btVector3(HasFlag(k, x) ? 0.0f : 1.0f, HasFlag(k, y) ? 0.0f : 1.0f, HasFlag(k, z) ? 0.0f : 1.0f);
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() { Detach(); }

void Rigidbody::OnEnable() {
    if (native) return;
    if (PhysicsWorld* w = WorldOf(*this)) w->AddBody(*this);
}
void Rigidbody::OnDisable() { Detach(); }
void Rigidbody::OnDestroy() { Detach(); }

void Rigidbody::Detach() {
    if (native) native->world->RemoveBody(*native);
    native = nullptr;
}

void Rigidbody::SetMass(float value) {
    if (!std::isfinite(value) || value < 1e-7f) {
        Log::Error("Rigidbody.mass of '" + GetName() + "' must be at least 1e-7 (got " + std::to_string(value) + ")",
                   this);
        if (!std::isfinite(value)) return;
        value = 1e-7f;
    }
    massValue = value;
    if (native) native->world->InvalidateBody(*native, false);
}

void Rigidbody::SetDrag(float value) {
    if (!std::isfinite(value) || value < 0) {
        Log::Error("Rigidbody.drag of '" + GetName() + "' must be zero or more", this);
        return;
    }
    dragValue = value;
    if (native) native->dampingDt = -1.0f;
}

void Rigidbody::SetAngularDrag(float value) {
    if (!std::isfinite(value) || value < 0) {
        Log::Error("Rigidbody.angularDrag of '" + GetName() + "' must be zero or more", this);
        return;
    }
    angularDragValue = value;
    if (native) native->dampingDt = -1.0f;
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravityValue == value) return;
    useGravityValue = value;
    if (native && native->placed) {
        native->world->ApplyGravity(*native);
        native->body->activate(true);
    }
}

void Rigidbody::SetIsKinematic(bool value) {
    if (kinematicValue == value) return;
    kinematicValue = value;
    velocityValue = angularVelocityValue = Vector3::zero();
    if (native) {
        native->body->setLinearVelocity(btVector3(0, 0, 0));
        native->body->setAngularVelocity(btVector3(0, 0, 0));
        native->hasMovePosition = native->hasMoveRotation = false;
        native->world->InvalidateBody(*native, true);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraintsValue = static_cast<RigidbodyConstraints>(static_cast<int>(value) & 126);
    if (!native) return;
    using K = RigidbodyConstraints;
    btVector3 linear = Factor(constraintsValue, K::FreezePositionX, K::FreezePositionY, K::FreezePositionZ);
    btVector3 angular = Factor(constraintsValue, K::FreezeRotationX, K::FreezeRotationY, K::FreezeRotationZ);
    native->body->setLinearFactor(linear);
    native->body->setAngularFactor(angular);
    native->body->setLinearVelocity(native->body->getLinearVelocity() * linear);
    native->body->setAngularVelocity(native->body->getAngularVelocity() * angular);
}

void Rigidbody::SetFreezeRotation(bool value) {
    SetConstraints(value ? constraintsValue | RigidbodyConstraints::FreezeRotation
                         : constraintsValue & ~RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    if (!std::isfinite(value) || value < 0) {
        Log::Error("Rigidbody.maxAngularVelocity of '" + GetName() + "' must be zero or more", this);
        return;
    }
    maxAngularVelocityValue = value;
}

void Rigidbody::SetDetectCollisions(bool value) {
    if (detectCollisionsValue == value) return;
    detectCollisionsValue = value;
    if (native) native->world->InvalidateBody(*native, false);
}

Vector3 Rigidbody::velocity() const { return native ? FromBt(native->body->getLinearVelocity()) : velocityValue; }

void Rigidbody::SetVelocity(const Vector3& value) {
    if (!Finite(value)) {
        Log::Error("Rigidbody.velocity of '" + GetName() + "' must be finite", this);
        return;
    }
    velocityValue = value;
    if (native) {
        native->body->setLinearVelocity(ToBt(value));
        if (!kinematicValue) native->body->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return native ? FromBt(native->body->getAngularVelocity()) : angularVelocityValue;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    if (!Finite(value)) {
        Log::Error("Rigidbody.angularVelocity of '" + GetName() + "' must be finite", this);
        return;
    }
    angularVelocityValue = value;
    if (native) {
        native->body->setAngularVelocity(ToBt(value));
        if (!kinematicValue) native->body->activate(true);
    }
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::centerOfMass() const {
    if (hasCustomCenterOfMass) return customCenterOfMass;
    return native ? FromBt(native->comOffset) : Vector3::zero();
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    if (!Finite(local)) {
        Log::Error("Rigidbody.centerOfMass of '" + GetName() + "' must be finite", this);
        return;
    }
    customCenterOfMass = local;
    hasCustomCenterOfMass = true;
    if (native) native->world->InvalidateBody(*native, false);
}

void Rigidbody::ResetCenterOfMass() {
    hasCustomCenterOfMass = false;
    if (native) native->world->InvalidateBody(*native, false);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    const Transform* tf = transform();
    if (!tf) return Vector3::zero();
    return tf->position() + tf->rotation() * centerOfMass();
}

Vector3 Rigidbody::position() const { return transform() ? transform()->position() : Vector3::zero(); }
Quaternion Rigidbody::rotation() const { return transform() ? transform()->rotation() : Quaternion::identity(); }

void Rigidbody::SetPosition(const Vector3& value) {
    if (!Finite(value)) {
        Log::Error("Rigidbody.position of '" + GetName() + "' must be finite", this);
        return;
    }
    if (native) native->world->TeleportBody(*native, value, rotation());
    else if (transform()) transform()->SetPosition(value);
}

void Rigidbody::SetRotation(const Quaternion& value) {
    if (native) native->world->TeleportBody(*native, position(), value.normalized());
    else if (transform()) transform()->SetRotation(value);
}

void Rigidbody::MovePosition(const Vector3& target) {
    if (!native || !kinematicValue) {
        SetPosition(target);
        return;
    }
    if (!Finite(target)) {
        Log::Error("Rigidbody.MovePosition on '" + GetName() + "' needs a finite position", this);
        return;
    }
    native->hasMovePosition = true;
    native->movePosition = ToBt(target);
}

void Rigidbody::MoveRotation(const Quaternion& target) {
    if (!native || !kinematicValue) {
        SetRotation(target);
        return;
    }
    native->hasMoveRotation = true;
    native->moveRotation = ToBt(target.normalized());
}

void Rigidbody::Sleep() {
    if (!native || kinematicValue) return;
    native->body->setLinearVelocity(btVector3(0, 0, 0));
    native->body->setAngularVelocity(btVector3(0, 0, 0));
    native->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (native && !kinematicValue) native->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return native && native->placed && !kinematicValue && native->body->getActivationState() == ISLAND_SLEEPING;
}

BodyNative* Rigidbody::CurrentBody() {
    // A setter earlier in the frame may have left the body waiting for a rebuild with its old mass
    // (or none, when it was kinematic); a push must meet the body as it is now.
    if (native && native->dirty) native->world->SyncStructure();
    return native;
}

void Rigidbody::ApplyForce(const Vector3& force, const Vector3* worldPoint, ForceMode mode) {
    if (!Finite(force) || (worldPoint && !Finite(*worldPoint))) {
        Log::Error("A force on '" + GetName() + "' must be finite", this);
        return;
    }
    // Kinematic bodies (and bodies outside the world) ignore forces.
    if (!native || kinematicValue || !CurrentBody()) return;
    btRigidBody& body = *native->body;
    body.activate(true);
    btVector3 f = ToBt(force);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f *= massValue;
    btVector3 rel = worldPoint ? ToBt(*worldPoint) - body.getCenterOfMassPosition() : btVector3(0, 0, 0);
    bool continuous = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    if (continuous) {
        if (worldPoint) body.applyForce(f, rel);
        else body.applyCentralForce(f);
    } else {
        if (worldPoint) body.applyImpulse(f, rel);
        else body.applyCentralImpulse(f);
    }
}

void Rigidbody::ApplyTorque(const Vector3& torque, ForceMode mode) {
    if (!Finite(torque)) {
        Log::Error("A torque on '" + GetName() + "' must be finite", this);
        return;
    }
    if (!native || kinematicValue || !CurrentBody()) return;
    btRigidBody& body = *native->body;
    body.activate(true);
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force: body.applyTorque(t); break;
        case ForceMode::Acceleration: native->pendingAngularAcceleration += t; break;
        case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
            break;
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) { ApplyForce(force, nullptr, mode); }
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { ApplyForce(rotation() * force, nullptr, mode); }
void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) { ApplyTorque(torque, mode); }
void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) { ApplyTorque(rotation() * torque, mode); }
void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPosition, ForceMode mode) {
    ApplyForce(force, &worldPosition, mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(explosionForce) || !std::isfinite(explosionRadius) || !std::isfinite(upwardsModifier) ||
        !Finite(explosionPosition)) {
        Log::Error("Rigidbody.AddExplosionForce on '" + GetName() + "' needs finite values", this);
        return;
    }
    // The centre of mass is measured on the body as it is now.
    if (!native || kinematicValue || !CurrentBody()) return;
    Vector3 com = worldCenterOfMass();
    float falloff = 1.0f;
    if (explosionRadius > 0) {
        float distance = Vector3::Distance(explosionPosition, com);
        if (distance >= explosionRadius) return;
        falloff = 1.0f - distance / explosionRadius;
    }
    Vector3 dir = (com - (explosionPosition - Vector3::up() * upwardsModifier)).normalized();
    if (dir == Vector3::zero()) dir = Vector3::up();
    ApplyForce(dir * (explosionForce * falloff), nullptr, mode);
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::massValue)
        .Field("drag", &Rigidbody::dragValue)
        .Field("angularDrag", &Rigidbody::angularDragValue)
        .Field("useGravity", &Rigidbody::useGravityValue)
        .Field("isKinematic", &Rigidbody::kinematicValue)
        .Field("constraints", &Rigidbody::constraintsValue)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocityValue)
        .Field("detectCollisions", &Rigidbody::detectCollisionsValue)
        .Field("useCustomCenterOfMass", &Rigidbody::hasCustomCenterOfMass)
        .Field("centerOfMass", &Rigidbody::customCenterOfMass);
}

}  // namespace engine
