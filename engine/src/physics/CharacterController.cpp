/*
 * Moves a character through the physics world by an explicit motion, not by forces. Move runs a
 * CharacterMotor from the current place, writes the end position back, updates grounded, lastFlags
 * and lastVelocity, and then reports the hits to the components on its own object. SimpleMove adds
 * gravity on top and relies on the grounded value that Move leaves behind for the next call.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>

#include "engine/physics/ControllerColliderHit.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "physics/BulletMath.h"
#include "physics/CharacterMotor.h"
#include "physics/ColliderChecks.h"
#include "scene/ComponentAccess.h"
#include "physics/PhysicsAccess.h"

namespace engine {

GameObject* ControllerColliderHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* ControllerColliderHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* ControllerColliderHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!checks::Finite(*this, "CharacterController.Move motion", motion)) return CollisionFlags::None;
    ColliderNative* self = PhysicsAccess::Native(*this);
    if (!self || !isActiveAndEnabled()) {
        Log::Error("CharacterController.Move called on an inactive controller ('" + GetName() + "')", this);
        return CollisionFlags::None;
    }
    PhysicsWorld& world = *self->world;
    world.PrepareForQuery();
    // Looked up again because the pointer from before PrepareForQuery should not be relied on
    // afterwards. A missing or unplaced native ends the move.
    self = PhysicsAccess::Native(*this);
    if (!self || !self->placed) return CollisionFlags::None;
    float dt = Time::deltaTime();
    // A motion below the threshold leaves grounded and lastFlags as they were and only zeroes the
    // velocity. A motion equal to the threshold is still carried out.
    if (motion.magnitude() < minMoveDistanceValue) {
        lastVelocity = Vector3::zero();
        return CollisionFlags::None;
    }
    btVector3 start = world.ColliderFrame(*self).getOrigin();
    CharacterMotor motor(world, *self, *this);
    CollisionFlags flags = CollisionFlags::None;
    std::vector<CharacterMotor::Hit> hits;
    btVector3 end = motor.Move(start, ToBt(motion), grounded, flags, hits);
    world.PlaceController(*self, FromBt(end));
    grounded = HasFlag(flags, CollisionFlags::Below);
    lastFlags = flags;
    // Taken from the distance really covered, so a blocked character reports less than was asked
    // for: 0.1 units in 0.02 s gives 5. A zero dt would divide by zero, hence the check.
    lastVelocity = dt > 0 ? FromBt(end - start) / dt : Vector3::zero();

    if (hits.empty()) return flags;
    // Handlers may take colliders out of the world: hold them by handle from here on.
    std::vector<std::pair<Ref<Collider>, ControllerColliderHit>> found;
    // Copies the motor's hits into self-contained records before any handler runs. The position
    // and ground state are already updated, so handlers see the finished move.
    for (const auto& h : hits) {
        ControllerColliderHit hit;
        hit.controller = this;
        hit.collider = h.collider->collider;
        hit.point = FromBt(h.point);
        hit.normal = FromBt(h.normal);
        hit.moveDirection = FromBt(h.moveDirection);
        hit.moveLength = h.moveLength;
        found.emplace_back(Ref<Collider>(hit.collider), hit);
    }
    // A snapshot, since a handler may add or remove components while the loop runs.
    std::vector<Ref<Component>> receivers;
    for (auto& c : gameObject()->Components()) receivers.emplace_back(c.get());
    for (const auto& [other, hit] : found) {
        // An earlier handler may have destroyed this collider; its hit is then skipped.
        if (!other) continue;
        for (auto& ref : receivers) {
            // Checked again for each hit, because an earlier handler may have destroyed the
            // receiver or deactivated its object.
            Component* c = ref.Alive();
            if (c && c->gameObject() && c->gameObject()->activeInHierarchy())
                ComponentAccess::ControllerHit(*c, hit);
        }
        // Once a handler has destroyed this controller, the remaining hits are not reported.
        if (IsDestroyed()) break;
    }
    return flags;
}

// Takes a speed per second, ignores its y and scales by deltaTime itself. With gravity -9.81 and
// dt 0.02, fallSpeed is -0.1962 on the first step off the ground and -0.3924 on the next. A second
// call in the same frame while airborne adds gravity again.
bool CharacterController::SimpleMove(const Vector3& speed) {
    if (!checks::Finite(*this, "CharacterController.SimpleMove speed", speed)) return grounded;
    float dt = Time::deltaTime();
    float g = Physics::gravity().y;
    // Resting on the ground it still presses down a step's worth, so the ground stays found.
    fallSpeed = grounded ? g * dt : fallSpeed + g * dt;
    Move(Vector3(speed.x * dt, fallSpeed * dt, speed.z * dt));
    // Landing drops the built-up speed, so the next fall starts from rest.
    if (grounded) fallSpeed = 0;
    return grounded;
}

// This and the next three setters do not call ShapeChanged, while radius, height and centre do
// because they define the capsule itself.
void CharacterController::SetSlopeLimit(float value) {
    slopeLimitValue = std::clamp(checks::Length(*this, "CharacterController.slopeLimit", value, slopeLimitValue), 0.0f,
                                 180.0f);
}
void CharacterController::SetStepOffset(float value) {
    stepOffsetValue = checks::Length(*this, "CharacterController.stepOffset", value, stepOffsetValue);
}
void CharacterController::SetSkinWidth(float value) {
    skinWidthValue = checks::Length(*this, "CharacterController.skinWidth", value, skinWidthValue);
}
void CharacterController::SetMinMoveDistance(float value) {
    minMoveDistanceValue = checks::Length(*this, "CharacterController.minMoveDistance", value, minMoveDistanceValue);
}
void CharacterController::SetRadius(float value) {
    radiusValue = checks::Length(*this, "CharacterController.radius", value, radiusValue);
    ShapeChanged();
}
void CharacterController::SetHeight(float value) {
    heightValue = checks::Length(*this, "CharacterController.height", value, heightValue);
    ShapeChanged();
}
void CharacterController::SetCenter(const Vector3& value) {
    if (!checks::Finite(*this, "CharacterController.center", value)) return;
    centerValue = value;
    ShapeChanged();
}

Bounds CharacterController::bounds() const {
    const Transform* tf = transform();
    Vector3 s = tf ? tf->lossyScale() : Vector3::one();
    float r = std::fabs(radiusValue) * checks::MaxAbs(s.x, s.z);
    // The capsule is never shorter than its sphere: height 1 with radius 0.8 gives 0.8, not 0.5.
    // The transform's rotation does not turn the box, which stays upright along y.
    float half = std::max(std::fabs(heightValue) * std::fabs(s.y) * 0.5f, r);
    return Bounds(LocalToWorld(centerValue), Vector3(r, half, r) * 2.0f);
}

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Field("slopeLimit", &CharacterController::slopeLimitValue)
        .Field("stepOffset", &CharacterController::stepOffsetValue)
        .Field("skinWidth", &CharacterController::skinWidthValue)
        .Field("minMoveDistance", &CharacterController::minMoveDistanceValue)
        .Field("radius", &CharacterController::radiusValue)
        .Field("height", &CharacterController::heightValue)
        .Field("center", &CharacterController::centerValue);
}

}  // namespace engine
